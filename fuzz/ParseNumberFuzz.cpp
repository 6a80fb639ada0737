// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber on arbitrary bytes, against an independent reading of the same
// syntax by the C library; and the renderings of every value it gives.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "TextChecks.h"
#include "UNumberText.h"

namespace quorvane::fuzz {
namespace {

// The largest double whose 15-digit rendering still reads as a double, with a
// little room either side for the rounding of that rendering.
constexpr double ReadableLimit = 1.7976931348623145e308;
constexpr long double ExtendedReadableLimit = 1.18973149535723e4932L;

// The number syntax, read a second time without the core: what strtold needs to
// find the same value, and the figures that say when the core may overflow.
struct Reading {
    bool valid = false;
    std::string normalised;  // "-digits.digitsE<exponent>" for strtold
    long long significantDigits = 0;
    long long decimalMagnitude = 0;  // the value lies below 10^decimalMagnitude
    bool hasExponent = false;
    long long decimals = 0;
    long long scale = 0;  // the power of ten the digits are scaled by
};

Reading ReadSyntax(std::string_view text, const std::string& separator)
{
    Reading r;
    std::size_t pos = 0;
    auto blanks = [&] {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    };
    blanks();
    std::string sign;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        sign = text[pos++] == '-' ? "-" : "";
    std::string integer, fraction;
    bool separatorSeen = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            (separatorSeen ? fraction : integer) += c;
        } else if (!separatorSeen && text.compare(pos, separator.size(), separator) == 0) {
            separatorSeen = true;
            pos += separator.size() - 1;
        } else {
            break;
        }
    }
    if (integer.empty() && fraction.empty() && !separatorSeen)
        return r;
    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        r.hasExponent = true;
        ++pos;
        bool negative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            negative = text[pos++] == '-';
        // Digits are taken while the exponent is below 500; one more is an error.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && exponent < 500)
            exponent = exponent * 10 + (text[pos++] - '0');
        exponent = negative ? -exponent : exponent;
    }
    blanks();
    if (pos != text.size())
        return r;

    r.valid = true;
    const std::string digits = integer + fraction;
    const std::size_t first = digits.find_first_not_of('0');
    r.significantDigits = first == std::string::npos ? 0 : static_cast<long long>(digits.size() - first);
    r.decimals = static_cast<long long>(fraction.size());
    r.scale = exponent - r.decimals;
    r.decimalMagnitude = r.significantDigits + r.scale;
    r.normalised = sign + "0" + integer + "." + fraction + "0e" + std::to_string(exponent);
    return r;
}

void CheckValue(long double value, const Reading& reading, std::string_view text)
{
    const std::string detail = "text \"" + std::string(text) + "\"";
    if (reading.scale <= -5120) {
        // The third scaling factor, 10^(512 * 10) or more, is infinite in the
        // extended format, so such a text reads as zero whatever its digits.
        Require(value == 0, "a division by an infinite power of ten gives zero", detail);
        return;
    }
    const long double expected = std::strtold(reading.normalised.c_str(), nullptr);
    Require(std::signbit(value) == std::signbit(expected), "the sign is the one written", detail);
    if (std::fabs(expected) >= 1e-4900L) {
        // Exact to 19 digits, then one rounding per further digit and per scaling step.
        const long double tolerance = (reading.significantDigits + 8) * 0x1p-63L;
        Require(std::fabs(value - expected) <= tolerance * std::fabs(expected),
                "the value is the one written", detail);
    }
    if (!reading.hasExponent && reading.significantDigits <= 19 && reading.decimals <= 2) {
        const double nearest = std::strtod(reading.normalised.c_str(), nullptr);
        Require(static_cast<double>(value) == nearest,
                "up to 19 digits and two decimals give the nearest double", detail);
    }
}

void CheckRenderings(long double value, std::string_view text)
{
    const std::string general = FormatGeneral(value);
    const std::string detail = "text \"" + std::string(text) + "\" shown \"" + general + "\"";
    RequireClean(general, "FormatGeneral");
    Require(IsGeneralText(general), "FormatGeneral has its shape", detail);
    const std::optional<Extended> back = ParseNumber(general);
    Require(back.has_value() || std::fabs(value) > ExtendedReadableLimit, "FormatGeneral reads back", detail);
    if (back && std::fabs(value) >= 1e-4900L)
        Require(std::fabs(*back - value) <= 5.1e-15L * std::fabs(value),
                "FormatGeneral keeps 15 significant digits", detail);

    const double amount = static_cast<double>(value);
    if (!std::isfinite(amount))
        return;
    const std::string fixed = FormatAmount(amount);
    RequireClean(fixed, "FormatAmount");
    Require(IsAmountText(fixed), "FormatAmount has its shape", detail + " amount \"" + fixed + "\"");
    if (std::fabs(amount) < ReadableLimit) {
        const double cents = RoundAmount(2, amount);
        const std::string rounded = detail + " rounded " + FormatGeneral(cents);
        Require(std::isfinite(cents), "RoundAmount stays finite", rounded);
        Require(!(cents == 0 && std::signbit(cents)), "RoundAmount gives no negative zero", rounded);
        Require(Near(cents, amount, amount, 1), "RoundAmount moves by half a cent", rounded);
        Require(RoundAmount(2, cents) == cents, "RoundAmount is idempotent", rounded);
    }
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorvane;
    using namespace quorvane::fuzz;
    if (size == 0)
        return 0;
    ChooseSeparator(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<Extended> value = ParseNumber(text);
    const Reading reading = ReadSyntax(text, DecimalSeparator());
    const std::string detail = "text \"" + std::string(text) + "\"";
    if (!value) {
        // The syntax holds but the value leaves the extended range, or the
        // digits alone do before any scaling.
        Require(!reading.valid || reading.decimalMagnitude > 4932 || reading.significantDigits > 4932,
                "ParseNumber reads every number written in its syntax", detail);
        return 0;
    }
    Require(reading.valid, "ParseNumber refuses what breaks its syntax", detail);
    Require(std::isfinite(*value), "ParseNumber gives finite values only", detail);
    CheckValue(*value, reading, text);
    CheckRenderings(*value, text);
    return 0;
}
