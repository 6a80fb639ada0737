// SPDX-License-Identifier: GPL-3.0-or-later
#include "UMoney.h"

#include <algorithm>
#include <cstring>

namespace quorvane {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

enum class TReading { Good, Empty, NotAnAmount, Negative, TooManyDecimals, TooLarge };

// One pass over the text; `cents` holds the amount when Good.
TReading Read(std::string_view text, TMoney& cents)
{
    constexpr TMoney MaxYuan = MaxMoney / 100;
    const char* at = text.data();
    const char* const end = at + text.size();
    if (at == end)
        return TReading::Empty;
    if (*at == '-')
        return end - at > 1 && (IsDigit(at[1]) || at[1] == '.') ? TReading::Negative : TReading::NotAnAmount;
    const char* const whole = at;
    TMoney yuan = 0;
    for (; at != end && IsDigit(*at); ++at) {
        yuan = yuan * 10 + (*at - '0');
        // Held just above the largest amount, so that no number of digits overflows.
        if (yuan > MaxYuan)
            yuan = MaxYuan + 1;
    }
    if (at == whole)
        return TReading::NotAnAmount;
    TMoney fraction = 0;
    if (at != end) {
        if (*at != '.')
            return TReading::NotAnAmount;
        const char* const first = ++at;
        while (at != end && IsDigit(*at))
            ++at;
        if (at != end || at == first)
            return TReading::NotAnAmount;
        if (at - first > 2)
            return TReading::TooManyDecimals;
        fraction = (first[0] - '0') * 10 + (at - first == 2 ? first[1] - '0' : 0);
    }
    cents = yuan * 100 + fraction;
    return cents > MaxMoney ? TReading::TooLarge : TReading::Good;
}

}  // namespace

std::optional<TMoney> ParseMoney(std::string_view text)
{
    TMoney cents = 0;
    if (Read(text, cents) != TReading::Good)
        return std::nullopt;
    return cents;
}

std::string MoneyProblem(std::string_view text)
{
    TMoney cents = 0;
    switch (Read(text, cents)) {
    case TReading::Good:
        return "";
    case TReading::Empty:
        return "no amount";
    case TReading::NotAnAmount:
        return "not an amount (digits and at most one full stop)";
    case TReading::Negative:
        return "negative";
    case TReading::TooManyDecimals:
        return "more than two decimals";
    case TReading::TooLarge:
        return "above 10^12 yuan";
    }
    return "";
}

std::string FormatMoney(TMoney cents)
{
    std::string text;
    AppendMoney(text, cents);
    return text;
}

void AppendMoney(std::string& out, TMoney cents)
{
    char buffer[MoneyTextLength];
    out.append(buffer, WriteMoney(buffer, cents));
}

char* WriteMoney(char* at, TMoney cents)
{
    // Two digits at a time, from a table: a payroll writes millions of amounts.
    static constexpr char Pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // The magnitude unsigned, so that even the most negative value has one.
    std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    if (cents < 0)
        *at++ = '-';
    int digits = 3;  // at least "0" and two decimals
    for (std::uint64_t power = 1000; digits < 20 && magnitude >= power; power *= 10)
        ++digits;
    char* end = at + digits + 1;  // and the full stop
    char* write = end;
    std::memcpy(write -= 2, Pairs + 2 * (magnitude % 100), 2);
    *--write = '.';
    magnitude /= 100;
    for (; magnitude >= 100; magnitude /= 100)
        std::memcpy(write -= 2, Pairs + 2 * (magnitude % 100), 2);
    if (magnitude >= 10)
        std::memcpy(write -= 2, Pairs + 2 * magnitude, 2);
    else
        *--write = static_cast<char>('0' + magnitude);
    return end;
}

}  // namespace quorvane
