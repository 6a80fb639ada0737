// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an explanation line is true in decimal arithmetic as it is shown:
// its numbers read as exact decimals, its steps worked from left to right
// without any rounding, and the value so found, rounded half up to the cent,
// is the amount after the second "=". Independent of the core's arithmetic;
// shared by the sweeps and the fuzz targets.
//   LineError("= 12581.46 * 25 % － 1005 = 2140.37")    -> ""   (2140.365)
//   LineError("= 16081.46 － 0 － 2140.36 = 13941.09")  -> "... works out at 13941.10"
//   LineError("= 24000.00 /  12  = 2000.00")            -> ""
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UNumberText.h"

namespace quorvane::test {

using TWide = __int128;

// An exact fraction Numerator / Denominator, the denominator above 0.
struct TFraction {
    TWide Numerator = 0;
    TWide Denominator = 1;
};

inline TWide WideAbs(TWide value)
{
    return value < 0 ? -value : value;
}

inline TFraction Reduced(TFraction f)
{
    TWide a = WideAbs(f.Numerator), b = f.Denominator;
    while (b != 0) {
        const TWide r = a % b;
        a = b;
        b = r;
    }
    if (a > 1) {
        f.Numerator /= a;
        f.Denominator /= a;
    }
    return f;
}

// A plain decimal with the regional separator: an optional '-', digits, and
// at most one separator with digits after it. No exponent, at most 30 digits.
//   ReadDecimal("-2000.50") -> -400100 / 200 (reduced)   ReadDecimal("1E18") -> nothing
inline std::optional<TFraction> ReadDecimal(std::string_view text)
{
    const std::string separator = DecimalSeparator();
    TFraction value;
    bool negative = false, seenSeparator = false, seenDigit = false;
    int digits = 0;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    while (pos < text.size()) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            if (++digits > 30)
                return std::nullopt;
            value.Numerator = value.Numerator * 10 + (c - '0');
            if (seenSeparator)
                value.Denominator *= 10;
            seenDigit = true;
            ++pos;
        } else if (!seenSeparator && text.compare(pos, separator.size(), separator) == 0) {
            seenSeparator = true;
            pos += separator.size();
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    if (negative)
        value.Numerator = -value.Numerator;
    return Reduced(value);
}

// The cents of a plain decimal with at most two decimals:  "-2000.5" -> -200050.
inline std::optional<TWide> ExactCents(std::string_view text)
{
    const std::optional<TFraction> value = ReadDecimal(text);
    if (!value || 100 % value->Denominator != 0)
        return std::nullopt;
    return value->Numerator * (100 / value->Denominator);
}

// The value in cents, halves away from zero.
inline TWide CentsHalfUp(TFraction f)
{
    const TWide twice = WideAbs(f.Numerator) * 200;
    const TWide cents = (twice + f.Denominator) / (2 * f.Denominator);
    return f.Numerator < 0 ? -cents : cents;
}

inline std::string WideText(TWide value)
{
    if (value == 0)
        return "0";
    std::string text;
    for (TWide rest = WideAbs(value); rest > 0; rest /= 10)
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    return value < 0 ? "-" + text : text;
}

// Cents as the panel writes them: "13941.10".
inline std::string CentsText(TWide cents)
{
    const TWide magnitude = WideAbs(cents);
    std::string fraction = WideText(magnitude % 100);
    if (fraction.size() < 2)
        fraction.insert(fraction.begin(), '0');
    return (cents < 0 ? "-" : "") + WideText(magnitude / 100) + DecimalSeparator() + fraction;
}

inline std::vector<std::string_view> LineTokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t blank = line.find(' ', start);
        if (blank == std::string_view::npos)
            blank = line.size();
        if (blank > start)
            tokens.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    return tokens;
}

// Empty when the line is true; otherwise what is wrong with it.
inline std::string LineError(std::string_view line)
{
    const std::string quoted = "\"" + std::string(line) + "\"";
    static constexpr std::string_view Minus = "\xEF\xBC\x8D";  // U+FF0D
    static constexpr std::string_view UntaxedTail = "(无需缴税)";
    std::vector<std::string_view> tokens = LineTokens(line);
    if (!tokens.empty() && tokens.back() == UntaxedTail)
        tokens.pop_back();
    if (tokens.size() < 4 || tokens.front() != "=" || tokens[tokens.size() - 2] != "=")
        return quoted + " is no calculation";
    std::optional<TFraction> value = ReadDecimal(tokens[1]);
    std::size_t i = 2;
    for (; value && i + 2 < tokens.size(); ++i) {
        const std::string_view op = tokens[i];
        if (op == "%") {
            value->Denominator *= 100;
            continue;
        }
        const std::optional<TFraction> operand = ReadDecimal(tokens[++i]);
        if (!operand)
            return quoted + ": " + std::string(tokens[i]) + " is no plain decimal";
        TFraction& v = *value;
        const TFraction& o = *operand;
        if (op == Minus) {
            v = {v.Numerator * o.Denominator - o.Numerator * v.Denominator, v.Denominator * o.Denominator};
        } else if (op == "*") {
            v = {v.Numerator * o.Numerator, v.Denominator * o.Denominator};
        } else if (op == "/" && o.Numerator > 0) {
            v = {v.Numerator * o.Denominator, v.Denominator * o.Numerator};
        } else {
            return quoted + ": no operation " + std::string(op);
        }
        v = Reduced(v);
    }
    if (!value)
        return quoted + ": " + std::string(tokens[1]) + " is no plain decimal";
    if (i != tokens.size() - 2)
        return quoted + " is no calculation";
    const std::optional<TFraction> shown = ReadDecimal(tokens.back());
    if (!shown)
        return quoted + ": the result is no plain decimal";
    const TWide worked = CentsHalfUp(*value);
    if (shown->Numerator * 100 != worked * shown->Denominator)
        return quoted + " works out at " + CentsText(worked);
    return {};
}

}  // namespace quorvane::test
