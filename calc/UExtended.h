// SPDX-License-Identifier: GPL-3.0-or-later
// The working precision of every calculation: the x87 80-bit format.
#pragma once

#include <limits>

namespace quorvane {

// Intermediates of every amount expression are held in this type and rounded
// to double once, when the result is stored. The cents shown depend on it.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Quorvane needs the x87 80-bit long double (GCC or Clang on x86-64, "
              "or MinGW-w64 on x86-64 Windows)");
static_assert(std::numeric_limits<Extended>::round_style == std::round_to_nearest);

}  // namespace quorvane
