// SPDX-License-Identifier: GPL-3.0-or-later
// Turning an extended value into decimal digits, and rounding those digits.
// Every number text the calculator shows is built from these two steps.
#pragma once

#include <string_view>

#include "UExtended.h"

namespace quorvane {

// value = (Negative ? -1 : 1) * 0.d1d2d3... * 10^Exponent
// Zero has no digits, Exponent 0 and no sign.
struct TDecimal {
    static constexpr int MaxDigits = 18;

    bool Negative = false;
    int Exponent = 0;
    int Count = 0;             // digits held
    char Digits[MaxDigits]{};  // '0'..'9'

    bool IsZero() const { return Count == 0; }
    std::string_view View() const { return {Digits, static_cast<std::size_t>(Count)}; }
};

// x * 10^k (or x / 10^-k) in up to three steps, each factor a correctly rounded
// extended power of ten and each product rounded to extended:
// 10^(k mod 32), then 10^(32 * ((k div 32) mod 16)), then 10^(512 * (k div 512)).
// Beyond the extended range the last factor is infinite.
Extended ScaleByPowerOfTen(Extended x, long long k);

// The 18 significant digits of a finite value, rounded half to even.
//   ToDecimal(2.675) -> {false, 1, "267499999999999982"}   (the double 2.675)
TDecimal ToDecimal(Extended value);

// Keeps at most `precision` significant digits and at most `decimals` digits after
// the decimal point; halves round away from zero, judged on the 18 digits held.
//   0.125 at 2 decimals -> 0.13;   0.005 at 2 decimals -> 0.01
void RoundDecimal(TDecimal& decimal, int precision, int decimals);

}  // namespace quorvane
