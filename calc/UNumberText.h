// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as text: the number grammar, the renderings of amounts and rates,
// and the one decimal separator they all read and write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "UExtended.h"

namespace quorvane {

// The number-text syntax: blanks, an optional sign, digits with at most one
// decimal separator (at least one digit or the separator), an optional exponent
// ("E" or "e", a sign, digits), blanks. Nothing else, no thousands separator.
// The digits accumulate exactly in extended precision and are scaled once.
//   ParseNumber("  -1.5e3 ") -> -1500      ParseNumber(".") -> 0
//   ParseNumber("1e")        -> 1          ParseNumber("1E5000") -> failure
//   ParseNumber("1,000")     -> failure (with "." as the separator)
std::optional<Extended> ParseNumber(std::string_view text);

// At most 15 significant digits; exponent form above 10^15 and below 10^-4.
//   FormatGeneral(3500) -> "3500"      FormatGeneral(2.0 / 3) -> "0.666666666666667"
//   FormatGeneral(0.00001) -> "1E-5"   FormatGeneral(1234567890123456) -> "1.23456789012346E15"
std::string FormatGeneral(Extended value);

// The regional decimal separator: one character in UTF-8, "." until set.
// Written only by the platform layer, at start-up and on a change of locale.
void SetDecimalSeparator(std::string separator);
std::string DecimalSeparator();

// The result labels' texts with nothing calculated, and those of a salary
// without tax due, with the regional separator: "0.00" and "0.00%" (no blank
// before the percent sign), "0,00" and "0,00%" with a comma.
std::string ZeroAmountText();
std::string ZeroRateText();

// The 15-significant-digit decimal of value, rounded half away from zero to
// `decimals` places (at least 1). Noise below the 15th digit never decides a half:
//   RoundAmount(2, 2.675) -> 2.68     RoundAmount(2, 1.005) -> 1.01
//   RoundAmount(2, 0.1049999999999999) -> 0.11   (its 15 digits are "0.105")
// Infinite where that decimal lies beyond the double range (above 1.797693134862315E308).
double RoundAmount(int decimals, double value);

// Exactly two decimals, halves away from zero on the 18 digits of the double:
//   FormatAmount(2.675) -> "2.67"   (the double lies below 2.675)
//   FormatAmount(-0.004) -> "0.00"  FormatAmount(1e18) -> "1E18"
std::string FormatAmount(double value);

// The percentage and " %":  FormatRate(0.03) -> "3 %"
std::string FormatRate(double rate);

}  // namespace quorvane
