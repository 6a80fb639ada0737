// SPDX-License-Identifier: GPL-3.0-or-later
// The amount reader's promises, checked around each call the fuzz targets make.
#pragma once

#include "FakeControls.h"

namespace quorvane::fuzz {

// Below this a salary or bonus keeps its cents on the way through a reverse
// calculation: the 15-digit text of the pre-tax field still has five decimals
// at 10^10 and doubles are 2e-6 apart there, so rounding the pre-tax amount to
// cents moves the tax or after-tax amount by less than half a cent (at most
// 0.97 of half a cent). Above it the 15 digits and the doubles' spacing eat
// into the cents, and only a relative agreement is promised.
inline constexpr double CentsHeldBelow = 1e10;

// The amounts that an entry field can no longer hold start here (the 15-digit
// text of anything above reads as beyond the double range), less a margin for
// the rounding of the lower bounds the targets compute.
inline constexpr long double BeyondAField = 1.79769313486231e308L * (1 - 1e-12L);

// Calls TUtils::ReadAmount exactly as a panel does and checks what it did to the
// value, the flag, the field and the label; aborts on a broken promise.
// Returns whether the field was read (the flag is 0 afterwards).
bool ReadAndCheck(test::FakeField& field, test::FakeLabel& label, int& errorFlag, double& value,
                  double defaultValue);

}  // namespace quorvane::fuzz
