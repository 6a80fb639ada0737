// SPDX-License-Identifier: GPL-3.0-or-later
#include "UNumberText.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "UDecimal.h"

namespace quorvane {
namespace {

std::string& Separator()
{
    static std::string separator = ".";
    return separator;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The exponent's digits are read while its value is below 500; a digit left
// over after that makes the text invalid ("1E0000001" is 10, "1E5000" fails).
constexpr int ExponentReadLimit = 500;

void AppendExponentForm(std::string& text, const TDecimal& decimal)
{
    const std::string_view digits = decimal.View();
    if (decimal.Negative)
        text += '-';
    text += digits[0];
    if (digits.size() > 1) {
        text += Separator();
        text += digits.substr(1);
    }
    const int exponent = decimal.Exponent - 1;
    text += exponent < 0 ? "E-" : "E";
    text += std::to_string(std::abs(exponent));
}

// Texts for values that are not finite. The calculator's own amounts never are;
// these keep the renderings total functions.
std::optional<std::string> NonFiniteText(Extended value)
{
    if (std::isnan(value))
        return std::string("NAN");
    if (std::isinf(value))
        return std::string(value < 0 ? "-INF" : "INF");
    return std::nullopt;
}

// The first `count` digits, completed with zeros.
void AppendLeadingDigits(std::string& text, std::string_view digits, int count)
{
    const auto n = static_cast<std::size_t>(count);
    const std::size_t taken = std::min(n, digits.size());
    text += digits.substr(0, taken);
    text.append(n - taken, '0');
}

// The fixed form with `decimals` places; the integer part of a value below 1 is
// "0" or, for the picture format of RoundAmount, empty.
std::string FixedForm(const TDecimal& decimal, int decimals, bool zeroBeforeSeparator)
{
    const std::string_view digits = decimal.View();
    const int e = decimal.Exponent;
    std::string text;
    if (decimal.Negative)
        text += '-';
    if (e > 0)
        AppendLeadingDigits(text, digits, e);
    else if (zeroBeforeSeparator)
        text += '0';
    text += Separator();

    const std::size_t before = text.size();
    if (e < 0) {
        text.append(static_cast<std::size_t>(std::min(decimals, -e)), '0');
        text += digits;
    } else if (static_cast<std::size_t>(e) < digits.size()) {
        text += digits.substr(static_cast<std::size_t>(e));
    }
    text.resize(before + static_cast<std::size_t>(decimals), '0');
    return text;
}

// The picture format "#.00" (N zeros) that RoundAmount renders through.
std::string DecimalsPattern(Extended value, int decimals)
{
    TDecimal decimal = ToDecimal(value);
    RoundDecimal(decimal, 18, decimals);
    if (decimal.Exponent > 18)
        return FormatGeneral(value);
    return FixedForm(decimal, decimals, false);
}

}  // namespace

void SetDecimalSeparator(std::string separator)
{
    Separator() = separator.empty() ? std::string(".") : std::move(separator);
}

std::string DecimalSeparator()
{
    return Separator();
}

std::optional<Extended> ParseNumber(std::string_view text)
{
    const std::string& separator = Separator();
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    };

    skipBlanks();
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    Extended mantissa = 0;
    long long decimals = 0;
    bool seenSeparator = false;
    bool seenMantissa = false;
    while (pos < text.size()) {
        if (IsDigit(text[pos])) {
            mantissa = mantissa * 10 + (text[pos] - '0');
            if (seenSeparator)
                ++decimals;
            seenMantissa = true;
            ++pos;
        } else if (!seenSeparator && text.compare(pos, separator.size(), separator) == 0) {
            seenSeparator = true;
            seenMantissa = true;
            pos += separator.size();
        } else {
            break;
        }
    }
    if (!seenMantissa || std::isinf(mantissa))
        return std::nullopt;

    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        while (pos < text.size() && IsDigit(text[pos]) && exponent < ExponentReadLimit) {
            exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    skipBlanks();
    if (pos != text.size())
        return std::nullopt;

    Extended value = ScaleByPowerOfTen(mantissa, exponent - decimals);
    if (std::isinf(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::string FormatGeneral(Extended value)
{
    if (auto special = NonFiniteText(value))
        return *special;
    TDecimal decimal = ToDecimal(value);
    RoundDecimal(decimal, 15, 9999);
    if (decimal.IsZero())
        return "0";

    std::string text;
    const int e = decimal.Exponent;
    if (e > 15 || e < -3) {
        AppendExponentForm(text, decimal);
        return text;
    }
    const std::string_view digits = decimal.View();
    if (decimal.Negative)
        text += '-';
    if (e >= 1) {
        AppendLeadingDigits(text, digits, e);
        if (digits.size() > static_cast<std::size_t>(e)) {
            text += Separator();
            text += digits.substr(static_cast<std::size_t>(e));
        }
    } else {
        text += '0';
        text += Separator();
        text.append(static_cast<std::size_t>(-e), '0');
        text += digits;
    }
    return text;
}

// Step by step as rounding is defined: FormatGeneral, ParseNumber, the "#.00"
// picture (N zeros), ParseNumber. A shorter way through whole digits gives the
// same values about three times faster (some 110 ns against 360 ns a call on
// core_benchmark), but a Calculate takes a few microseconds either way, far
// below anything a person notices, so only this defining way is kept.
double RoundAmount(int decimals, double value)
{
    assert(decimals >= 1);
    if (!std::isfinite(value))
        return value;
    const std::string general = FormatGeneral(value);
    const Extended fifteenDigits = ParseNumber(general).value_or(value);
    const std::string pattern = DecimalsPattern(fifteenDigits, decimals);
    return static_cast<double>(ParseNumber(pattern).value_or(fifteenDigits));
}

std::string FormatAmount(double value)
{
    if (auto special = NonFiniteText(value))
        return *special;
    TDecimal decimal = ToDecimal(value);
    RoundDecimal(decimal, 18, 2);
    if (decimal.Exponent > 18) {
        std::string text;
        AppendExponentForm(text, decimal);
        return text;
    }
    return FixedForm(decimal, 2, true);
}

std::string ZeroAmountText()
{
    return FormatAmount(0);
}

std::string ZeroRateText()
{
    return ZeroAmountText() + "%";
}

std::string FormatRate(double rate)
{
    return FormatGeneral(static_cast<Extended>(rate) * 100) + " %";
}

}  // namespace quorvane
