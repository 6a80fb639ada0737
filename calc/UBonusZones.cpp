// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBonusZones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "UAmountField.h"
#include "UBonusCalc.h"
#include "UNumberText.h"

namespace quorvane {
namespace {

using TRow = std::size_t;
constexpr TRow LastRow = IncomeSteps.size() - 1;

// The cents of a FormatAmount text below 10^18: its digits without the separator.
TCents CentsOfText(const std::string& text)
{
    TCents cents = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            cents = cents * 10 + (c - '0');
    }
    return text.front() == '-' ? -cents : cents;
}

// The annual bound of a row in cents: twelve monthly bounds.
TCents AnnualBound(TRow row)
{
    return BonusBoundsCents[row];
}

// The bonuses of one row: (bound of the row before, bound of this row].
TCents FirstOfRow(TRow row)
{
    return row == 0 ? 0 : AnnualBound(row - 1) + 1;
}

TCents LastOfRow(TRow row)
{
    return row == LastRow ? MaxBonusCents : AnnualBound(row);
}

// What the last bonus of each row leaves, found once.
TCents RowTop(TRow row)
{
    static const std::array<TCents, IncomeSteps.size()> tops = [] {
        std::array<TCents, IncomeSteps.size()> found{};
        for (TRow r = 0; r <= LastRow; ++r)
            found[r] = TBonusZones::AfterTaxCents(LastOfRow(r));
        return found;
    }();
    return tops[row];
}

// How far from the straight line the search looks first, in cents.
constexpr TCents NearTheLine = 4;

// Inside one row the after-tax amount is bonus × (1 − rate) + deduction, and
// a cent more of bonus adds at least 0.55 cent before rounding, far above the
// doubles' noise: so it never falls. That makes a binary search exact where a
// scan over millions of cents would be too slow; it starts a few cents around
// where that line reaches `afterTax`, which the panel's reverse asks for on
// every click. Nothing when even the row's last bonus stays below `afterTax`.
std::optional<TCents> FirstReaching(TRow row, TCents afterTax)
{
    TCents low = FirstOfRow(row), high = LastOfRow(row);
    if (RowTop(row) < afterTax)
        return std::nullopt;
    const TTaxStep step = IncomeSteps[row].Step;
    const double onLine = (static_cast<double>(afterTax) - step.Deduct * 100) / (1 - step.Rate);
    if (std::isfinite(onLine) && std::abs(onLine) < static_cast<double>(MaxBonusCents)) {
        const TCents guess = std::llround(onLine);
        const TCents from = std::clamp(guess - NearTheLine, low, high);
        const TCents to = std::clamp(guess + NearTheLine, low, high);
        // The first bonus reaching afterTax lies in [from, to] when the bonus
        // before `from` stays below it and `to` reaches it.
        if ((from == low || TBonusZones::AfterTaxCents(from - 1) < afterTax) &&
            TBonusZones::AfterTaxCents(to) >= afterTax) {
            low = from;
            high = to;
        }
    }
    while (low < high) {
        const TCents middle = low + (high - low) / 2;
        if (TBonusZones::AfterTaxCents(middle) >= afterTax)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

TBonusZone ZoneAbove(TRow row)
{
    const TCents bound = AnnualBound(row);
    const TCents kept = TBonusZones::AfterTaxCents(bound);
    // The rows above start lower; the first that climbs back ends the zone.
    for (TRow higher = row + 1; higher <= LastRow; ++higher) {
        if (const std::optional<TCents> end = FirstReaching(higher, kept))
            return {bound, *end, kept};
    }
    return {bound, MaxBonusCents + 1, kept};
}

std::vector<TBonusZone> FindZones()
{
    std::vector<TBonusZone> zones;
    for (TRow row = 0; row < LastRow; ++row)
        zones.push_back(ZoneAbove(row));
    return zones;
}

}  // namespace

double FromCents(TCents cents)
{
    // Typed and read exactly as the bonus field reads it, so that the value is
    // the panel's FIncome to the last bit.
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    std::string typed = text;
    typed.replace(typed.find('.'), 1, DecimalSeparator());
    return ParseAmount(typed).value_or(NAN);
}

TCents TBonusZones::AfterTaxCents(TCents bonus)
{
    TBonusCalc calc;
    calc.FIncome = FromCents(bonus);
    calc.Calculate();
    return CentsOfText(FormatAmount(calc.FIncomeTaxed));
}

const std::vector<TBonusZone>& TBonusZones::Zones()
{
    static const std::vector<TBonusZone> zones = FindZones();
    return zones;
}

std::optional<TZoneHit> TBonusZones::Find(TCents bonus)
{
    for (const TBonusZone& zone : Zones()) {
        if (bonus > zone.Bound && bonus < zone.End)
            return TZoneHit{zone, zone.AfterTax - AfterTaxCents(bonus)};
    }
    return std::nullopt;
}

std::vector<TCents> TBonusZones::BonusesFor(TCents afterTax)
{
    std::vector<TCents> bonuses;
    if (afterTax < 0)
        return bonuses;
    for (TRow row = 0; row <= LastRow; ++row) {
        const std::optional<TCents> first = FirstReaching(row, afterTax);
        if (first && AfterTaxCents(*first) == afterTax)
            bonuses.push_back(*first);
    }
    return bonuses;
}

}  // namespace quorvane
