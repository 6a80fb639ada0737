// SPDX-License-Identifier: GPL-3.0-or-later
#include "UDecimal.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace quorvane {
namespace {

// The compiler rounds these literals correctly to the extended format.
constexpr Extended PowersOfTen[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

constexpr Extended PowersOfTen32[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

constexpr Extended PowersOfTen512[10] = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

Extended PowerOfTen512(long long index)
{
    if (index < 10)
        return PowersOfTen512[index];
    return std::numeric_limits<Extended>::infinity();
}

constexpr Extended Digits18 = 1e18L;

// e such that 2^e <= magnitude < 2^(e+1), read from the x87 format's fields
// (15-bit biased exponent above a 64-bit significand with an explicit top bit).
int BinaryExponent(Extended magnitude)
{
    std::uint64_t significand = 0;
    std::uint16_t biased = 0;
    static_assert(sizeof(Extended) >= 10);
    std::memcpy(&significand, &magnitude, sizeof significand);
    std::memcpy(&biased, reinterpret_cast<const char*>(&magnitude) + 8, sizeof biased);
    biased &= 0x7FFF;
    if (biased != 0)
        return biased - 16383;
    // Denormal: the highest set bit of the significand gives the exponent.
    return -16382 - 63 + (63 - __builtin_clzll(significand));
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Two digits at a time: the digits are a good part of every rendering's cost.
void WriteNineDigits(char* out, std::uint32_t value)
{
    for (int i = 7; i > 0; i -= 2) {
        std::memcpy(out + i, DigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    out[0] = static_cast<char>('0' + value);
}

}  // namespace

Extended ScaleByPowerOfTen(Extended x, long long k)
{
    if (x == 0 || k == 0)
        return x;
    const bool divide = k < 0;
    const long long n = divide ? -k : k;
    if (n < 32)  // the common case: amounts, rates and their digits
        return divide ? x / PowersOfTen[n] : x * PowersOfTen[n];
    const Extended factors[3] = {
        PowersOfTen[n % 32],
        PowersOfTen32[(n / 32) % 16],
        PowerOfTen512(n / 512),
    };
    for (Extended factor : factors) {
        if (factor == 1)
            continue;
        x = divide ? x / factor : x * factor;
    }
    return x;
}

TDecimal ToDecimal(Extended value)
{
    TDecimal result;
    if (value == 0)
        return result;
    result.Negative = std::signbit(value);
    const Extended magnitude = std::fabs(value);

    // First estimate of the decimal exponent: 19728 / 65536 is just below log10(2).
    const int binaryExponent = BinaryExponent(magnitude);
    int exponent = ((binaryExponent * 19728) >> 16) + 1;

    // rint rounds half to even in the default rounding mode, without the
    // environment save and restore that nearbyint costs on the x87.
    Extended scaled = std::rint(ScaleByPowerOfTen(magnitude, 18LL - exponent));
    // For a negative binary exponent the same shortfall can make the estimate
    // one too high (first at 2^-681 among doubles): the digits would then start
    // with a zero, and the 15-digit rendering would keep only 14 of them and
    // read "0.99671949510976E-205".
    if (scaled < Digits18 / 10) {
        --exponent;
        scaled = std::rint(ScaleByPowerOfTen(magnitude, 18LL - exponent));
    }
    if (scaled >= Digits18) {
        scaled = std::rint(scaled / 10);
        ++exponent;
    }
    // A tie on the division above can round up to 10^18 itself: one digit more.
    if (scaled >= Digits18) {
        scaled = Digits18 / 10;
        ++exponent;
    }

    // scaled is a whole number below 10^18: llrint converts it exactly, without
    // the change of the x87 rounding mode that a truncating cast needs.
    const auto integer = static_cast<std::uint64_t>(std::llrint(scaled));
    WriteNineDigits(result.Digits, static_cast<std::uint32_t>(integer / 1000000000));
    WriteNineDigits(result.Digits + 9, static_cast<std::uint32_t>(integer % 1000000000));
    result.Count = TDecimal::MaxDigits;
    result.Exponent = exponent;
    return result;
}

namespace {

void DropTrailingZeros(TDecimal& decimal)
{
    while (decimal.Count > 0 && decimal.Digits[decimal.Count - 1] == '0')
        --decimal.Count;
    if (decimal.Count == 0)
        decimal = TDecimal{};
}

// Adds one unit in the last place of the digits kept; a carry out of the first
// digit leaves the single digit 1 one decimal place higher.
void RoundUp(TDecimal& decimal)
{
    for (int i = decimal.Count; i-- > 0;) {
        if (decimal.Digits[i] != '9') {
            ++decimal.Digits[i];
            return;
        }
        decimal.Digits[i] = '0';
    }
    decimal.Digits[0] = '1';
    decimal.Count = 1;
    ++decimal.Exponent;
}

}  // namespace

void RoundDecimal(TDecimal& decimal, int precision, int decimals)
{
    if (decimal.IsZero())
        return;
    const long long wanted = static_cast<long long>(decimal.Exponent) + decimals;
    const long long kept = wanted < precision ? wanted : precision;
    if (kept < 0) {
        decimal = TDecimal{};
        return;
    }
    if (kept < decimal.Count) {
        const bool up = decimal.Digits[kept] >= '5';
        decimal.Count = static_cast<int>(kept);
        if (up)
            RoundUp(decimal);
    }
    DropTrailingZeros(decimal);
}

}  // namespace quorvane
