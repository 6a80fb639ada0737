// SPDX-License-Identifier: GPL-3.0-or-later
#include "UYearBonus.h"

#include "UAnnualTable.h"

namespace quorvane {
namespace {

// The bonuses of one bracket of the monthly-converted table, by annual
// amount: (bound of the bracket before, bound of this one].
TMoney FirstOfBracket(int index)
{
    return index == 0 ? 0 : MonthlyBonusTable()[index - 1].Bound * 12 + 1;
}

TMoney LastOfBracket(int index)
{
    return index == BracketCount - 1 ? MaxMoney : MonthlyBonusTable()[index].Bound * 12;
}

// Inside a bracket a cent more of bonus adds at most 0.45 cent of tax before
// rounding, so the after-tax amount never falls and a binary search is exact.
// Nothing when even the bracket's last bonus stays below `afterTax`.
std::optional<TMoney> FirstReachingIn(int index, TMoney afterTax)
{
    TMoney low = FirstOfBracket(index), high = LastOfBracket(index);
    if (low > high || BonusAfterTax(high) < afterTax)
        return std::nullopt;
    while (low < high) {
        const TMoney middle = low + (high - low) / 2;
        if (BonusAfterTax(middle) >= afterTax)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

}  // namespace

std::int64_t ExactBonusTax(TMoney bonus)
{
    // bonus ÷ 12 <= monthly bound exactly when bonus <= 12 × monthly bound.
    const TTaxTableCents& table = MonthlyBonusTable();
    if (bonus <= 0)
        return 0;
    int index = 0;
    while (index < BracketCount - 1 && bonus > table[index].Bound * 12)
        ++index;
    return bonus * table[index].Rate - table[index].QuickExact;
}

TMoney SeparateBonusTax(TMoney bonus)
{
    return RoundHalfUp(ExactBonusTax(bonus));
}

TMoney BonusAfterTax(TMoney bonus)
{
    return bonus - SeparateBonusTax(bonus);
}

const std::array<TBonusDeadZone, 6>& BonusDeadZones()
{
    static const std::array<TBonusDeadZone, 6> zones = [] {
        std::array<TBonusDeadZone, 6> found{};
        for (int index = 0; index < 6; ++index) {
            const TMoney bound = LastOfBracket(index);
            found[index] = {bound, FirstReachingIn(index + 1, BonusAfterTax(bound)).value_or(bound)};
        }
        return found;
    }();
    return zones;
}

std::optional<TDeadZoneHit> DeadZoneOf(TMoney bonus)
{
    for (const TBonusDeadZone& zone : BonusDeadZones()) {
        if (bonus > zone.Bound && bonus < zone.End)
            return TDeadZoneHit{zone, BonusAfterTax(zone.Bound) - BonusAfterTax(bonus)};
    }
    return std::nullopt;
}

std::vector<TMoney> BonusesFor(TMoney afterTax)
{
    std::vector<TMoney> bonuses;
    for (int index = 0; index < BracketCount; ++index) {
        const std::optional<TMoney> first = FirstReachingIn(index, afterTax);
        // A bracket whose first bonus already reaches the amount continues
        // the answer below it; only a start after a shortfall is a new one.
        if (first && (bonuses.empty() || *first > FirstOfBracket(index)))
            bonuses.push_back(*first);
    }
    return bonuses;
}

}  // namespace quorvane
