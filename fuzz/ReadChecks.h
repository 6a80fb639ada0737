// SPDX-License-Identifier: GPL-3.0-or-later
// The amount reader's promises, checked around each call the fuzz targets make.
#pragma once

#include "FakeControls.h"
#include "UCents.h"

namespace quorvane::fuzz {

// The amounts that an entry field no longer takes start a cent above this
// (MaxAmount), less a margin for the rounding of the bounds the targets compute.
inline constexpr long double BeyondAField = static_cast<long double>(MaxAmount) - 0.01L;

// Calls ReadAmount exactly as a panel does and checks what it did to the
// value, the flag, the field and the label; aborts on a broken promise.
// Returns whether the field was read (the flag is 0 afterwards).
bool ReadAndCheck(test::FakeField& field, test::FakeLabel& label, int& errorFlag, double& value,
                  double defaultValue);

}  // namespace quorvane::fuzz
