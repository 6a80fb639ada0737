// SPDX-License-Identifier: GPL-3.0-or-later
// The amount reader's promises, checked around each call the fuzz targets make.
#pragma once

#include <optional>

#include "FakeControls.h"
#include "UAmountField.h"
#include "UCents.h"

namespace quorvane::fuzz {

// The amounts that an entry field no longer takes start a cent above this
// (MaxAmount), less a margin for the rounding of the bounds the targets compute.
inline constexpr long double BeyondAField = static_cast<long double>(MaxAmount) - 0.01L;

// Calls ReadAmount exactly as a panel does and checks what it returned and
// what it did to the field and the label; aborts on a broken promise.
// Returns what ReadAmount returned.
std::optional<double> ReadAndCheck(test::FakeField& field, test::FakeLabel& label, TAmountEntry entry);

}  // namespace quorvane::fuzz
