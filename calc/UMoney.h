// SPDX-License-Identifier: GPL-3.0-or-later
// Money of the current rules: whole cents in a 64-bit integer, never a binary
// floating-point number (8.165 as a double is 8.16499...). Text becomes cents in
// ParseMoney alone and cents become text in FormatMoney alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

using TMoney = std::int64_t;  // cents

// The largest amount a person may type: 10^12 yuan.
inline constexpr TMoney MaxMoney = 100'000'000'000'000;

// Digits, then optionally a full stop and one or two digits; nothing else (no
// sign, no blank, no exponent, no thousands separator), at most MaxMoney.
//   ParseMoney("0007.10") -> 710       ParseMoney("12") -> 1200
//   ParseMoney("1.005") -> nothing     ParseMoney("-1") -> nothing     ParseMoney("1e3") -> nothing
std::optional<TMoney> ParseMoney(std::string_view text);

// Why ParseMoney refuses a text, in a few plain English words; empty when it reads.
//   MoneyProblem("1.005") -> "more than two decimals"    MoneyProblem("5") -> ""
std::string MoneyProblem(std::string_view text);

// Two decimals after a full stop, a minus sign where the amount is negative.
//   FormatMoney(123450) -> "1234.50"     FormatMoney(-1) -> "-0.01"     FormatMoney(0) -> "0.00"
std::string FormatMoney(TMoney cents);
// The same text added to the end of `out`, for writers of many amounts.
void AppendMoney(std::string& out, TMoney cents);
// The same text written at `at`, which has room for MoneyTextLength
// characters; returns the end of what was written.
inline constexpr std::size_t MoneyTextLength = 22;
char* WriteMoney(char* at, TMoney cents);

// An exact amount in hundredths of a cent (cents × percent, what a rate in
// whole percents gives), rounded half up to the cent. Needs exact >= 0.
//   RoundHalfUp(150) -> 2      RoundHalfUp(149) -> 1      (1.50 and 1.49 cents)
constexpr TMoney RoundHalfUp(std::int64_t exact)
{
    return (exact + 50) / 100;
}

}  // namespace quorvane
