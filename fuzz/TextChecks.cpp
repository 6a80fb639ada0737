// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextChecks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "UNumberText.h"
#include "UTaxSteps.h"

namespace quorvane::fuzz {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view s)
{
    for (char c : s) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

bool AllZeros(std::string_view s)
{
    return s.find_first_not_of('0') == std::string_view::npos;
}

// d[sep digits]E[-]digits: one leading digit 1-9, no trailing zero after the
// separator, at most `maxDigits` digits in all, an exponent without leading zero.
bool IsExponentForm(std::string_view body, std::size_t maxDigits, long& exponent)
{
    const std::string separator = DecimalSeparator();
    const std::size_t e = body.find('E');
    if (e == std::string_view::npos || e == 0)
        return false;
    const std::string_view mantissa = body.substr(0, e);
    std::string_view power = body.substr(e + 1);
    if (mantissa[0] < '1' || mantissa[0] > '9')
        return false;
    std::size_t digits = 1;
    if (mantissa.size() > 1) {
        if (mantissa.compare(1, separator.size(), separator) != 0)
            return false;
        const std::string_view fraction = mantissa.substr(1 + separator.size());
        if (fraction.empty() || !AllDigits(fraction) || fraction.back() == '0')
            return false;
        digits += fraction.size();
    }
    const bool negative = !power.empty() && power[0] == '-';
    if (negative)
        power.remove_prefix(1);
    if (power.empty() || power.size() > 4 || !AllDigits(power) || power[0] == '0')
        return false;
    exponent = std::strtol(std::string(power).c_str(), nullptr, 10) * (negative ? -1 : 1);
    return digits <= maxDigits;
}

std::vector<std::string_view> SplitAtBlanks(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', start);
        tokens.push_back(line.substr(start, blank - start));
        if (blank == std::string_view::npos)
            return tokens;
        start = blank + 1;
    }
}

}  // namespace

void Require(bool condition, std::string_view rule, std::string_view detail)
{
    if (condition)
        return;
    std::fprintf(stderr, "\nRULE BROKEN: %.*s\n  %.*s\n  (decimal separator \"%s\")\n",
                 static_cast<int>(rule.size()), rule.data(), static_cast<int>(detail.size()), detail.data(),
                 DecimalSeparator().c_str());
    std::abort();
}

bool ShowsNonFinite(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

bool IsNegativeZero(std::string_view text)
{
    const std::string separator = DecimalSeparator();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '-')
            continue;
        bool sawDigit = false, sawNonZero = false;
        for (std::size_t j = i + 1; j < text.size();) {
            if (IsDigit(text[j])) {
                sawDigit = true;
                sawNonZero = sawNonZero || text[j] != '0';
                ++j;
            } else if (text.compare(j, separator.size(), separator) == 0) {
                j += separator.size();
            } else {
                break;
            }
        }
        if (sawDigit && !sawNonZero)
            return true;
    }
    return false;
}

bool IsAmountText(std::string_view text)
{
    const std::string separator = DecimalSeparator();
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view body = negative ? text.substr(1) : text;
    if (body.find('E') != std::string_view::npos) {
        long exponent = 0;
        return IsExponentForm(body, 18, exponent) && exponent >= 18;
    }
    const std::size_t at = body.find(separator);
    if (at == std::string_view::npos)
        return false;
    const std::string_view integer = body.substr(0, at);
    const std::string_view fraction = body.substr(at + separator.size());
    if (integer.empty() || !AllDigits(integer) || (integer.size() > 1 && integer[0] == '0'))
        return false;
    if (fraction.size() != 2 || !AllDigits(fraction))
        return false;
    return !(negative && AllZeros(integer) && AllZeros(fraction));
}

bool IsGeneralText(std::string_view text)
{
    if (text == "0")
        return true;
    const std::string separator = DecimalSeparator();
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view body = negative ? text.substr(1) : text;
    if (body.find('E') != std::string_view::npos) {
        long exponent = 0;
        return IsExponentForm(body, 15, exponent) && (exponent >= 15 || exponent <= -5);
    }
    const std::size_t at = body.find(separator);
    const std::string_view integer = body.substr(0, at);
    const std::string_view fraction =
        at == std::string_view::npos ? std::string_view() : body.substr(at + separator.size());
    if (integer.empty() || !AllDigits(integer) || !AllDigits(fraction))
        return false;
    if (at != std::string_view::npos && (fraction.empty() || fraction.back() == '0'))
        return false;
    if (integer == "0") {
        // 0.000d... at most: below 10^-4 the exponent form takes over.
        const std::size_t zeros = fraction.find_first_not_of('0');
        return !fraction.empty() && zeros <= 3 && fraction.size() - zeros <= 15;
    }
    return integer[0] != '0' && integer.size() + fraction.size() <= 15;
}

bool IsTableRateText(std::string_view text)
{
    for (const TTaxRow& row : IncomeSteps) {
        if (text == FormatRate(row.Step.Rate))
            return true;
    }
    return false;
}

// The rows come from the core's table, which TaxStepsTest holds to the
// published one; here what matters is that a shown bracket fits its key.
bool FitsTableRow(std::string_view rateText, double deduct, double key)
{
    double lower = -HUGE_VAL;
    for (std::size_t row = 0; row < IncomeSteps.size(); ++row) {
        const bool last = row + 1 == IncomeSteps.size();
        const double upper = last ? HUGE_VAL : IncomeSteps[row].Bound;
        const TTaxStep step = IncomeSteps[row].Step;
        if (rateText == FormatRate(step.Rate))
            return deduct == step.Deduct && key >= lower - 0.005 && key <= upper + 0.005;
        lower = upper;
    }
    return false;
}

double ValueOf(std::string_view text)
{
    const std::optional<Extended> value = ParseNumber(text);
    Require(value.has_value(), "a shown number reads back", text);
    return static_cast<double>(*value);
}

std::vector<std::string> MatchLine(std::string_view line, std::string_view pattern)
{
    const std::string detail = "line \"" + std::string(line) + "\"";
    const std::vector<std::string_view> tokens = SplitAtBlanks(line);
    const std::vector<std::string_view> expected = SplitAtBlanks(pattern);
    Require(tokens.size() == expected.size(), "an explanation line has its pieces", detail);
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (expected[i] == "{A}") {
            Require(IsAmountText(tokens[i]), "an amount in a line has two decimals", detail);
        } else if (expected[i] == "{G}") {
            Require(IsGeneralText(tokens[i]), "a number in a line has the 15-digit form", detail);
        } else {
            Require(tokens[i] == expected[i], "an explanation line has its pieces", detail);
            continue;
        }
        numbers.emplace_back(tokens[i]);
    }
    RequireClean(line, "explanation line");
    return numbers;
}

void RequireClean(std::string_view text, std::string_view what)
{
    const std::string detail = std::string(what) + " \"" + std::string(text) + "\"";
    Require(!ShowsNonFinite(text), "no INF or NAN is shown", detail);
    Require(!IsNegativeZero(text), "no negative zero is shown", detail);
}

bool Near(long double a, long double b, long double scale, int roundedOperands)
{
    return std::fabs(a - b) <= 0.005L * roundedOperands + 1e-13L * std::fabs(scale);
}

}  // namespace quorvane::fuzz
