// SPDX-License-Identifier: GPL-3.0-or-later
// What every text the calculator shows must look like, checked from the
// outside: the shapes of the three renderings and of the explanation lines.
// A fuzz target aborts on the first text that breaks one of these rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::fuzz {

// Prints what broke and the texts involved, then aborts so that libFuzzer keeps
// the input as a crash. The core has no assertions of its own to lean on here.
void Require(bool condition, std::string_view rule, std::string_view detail = {});

// Whether any number in the text is written "INF" or "NAN" in either case.
bool ShowsNonFinite(std::string_view text);

// A '-' in front of a number whose digits are all zero ("-0", "-0.00", "-0E5").
bool IsNegativeZero(std::string_view text);

// FormatAmount's shape with the current separator: an optional '-', "0" or
// digits without a leading zero, the separator and exactly two digits; or, from
// 10^18 up, the exponent form d[sep digits]E<18 or more> with at most 18 digits.
bool IsAmountText(std::string_view text);

// FormatGeneral's shape: at most 15 significant digits, no trailing zero after
// the separator, fixed form from 10^-4 up to 10^15 and exponent form outside.
bool IsGeneralText(std::string_view text);

// One of the seven rate texts of the table ("3 %" ... "45 %").
bool IsTableRateText(std::string_view text);

// Whether a shown rate and quick deduction are a row of the monthly table and
// the shown key (taxable income or monthly average, rounded to cents) lies in
// that row's range: a key on a bound belongs to the lower row.
bool FitsTableRow(std::string_view rateText, double deduct, double key);

// The value of a text of either shape, read with the current separator.
double ValueOf(std::string_view text);

// Splits an explanation line at single blanks and matches it against a pattern
// of the same form, where "{A}" stands for an amount text and "{G}" for a
// general text; gives the matched number texts in order, or fails the check.
//   MatchLine("= 1.00 * 3 % － 0 = 0.03", "= {A} * {G} % － {G} = {A}")
//     -> {"1.00", "3", "0", "0.03"}
std::vector<std::string> MatchLine(std::string_view line, std::string_view pattern);

// Checks the texts that are no explanation line: finite, no negative zero.
void RequireClean(std::string_view text, std::string_view what);

// |a - b| within half a cent per rounded operand plus the double noise of
// amounts as large as `scale`: the tolerance of arithmetic on shown texts.
// Extended, so that checking a sum near the double range cannot overflow.
bool Near(long double a, long double b, long double scale, int roundedOperands);

}  // namespace quorvane::fuzz
