// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBestSplit.h"

#include <algorithm>
#include <array>

#include "UAnnualTable.h"
#include "UYearBonus.h"

namespace quorvane {
namespace {

std::int64_t ExactTotal(TMoney taxable, TMoney bonus)
{
    return ExactTax(AnnualTable(), taxable - bonus) + ExactBonusTax(bonus);
}

}  // namespace

TBestSplit BestSplit(TMoney pay, TMoney taxable)
{
    // Where a piece of f may end: the ends of the range, each bound of the
    // bonus table and the cent after it, each bound of the annual table
    // reached by the wages' taxable, and the wages' taxable reaching 0.
    std::array<TMoney, 3 + 3 * (BracketCount - 1)> candidates{};
    std::size_t count = 0;
    candidates[count++] = 0;
    candidates[count++] = pay;
    candidates[count++] = taxable;
    for (int i = 0; i < BracketCount - 1; ++i) {
        const TMoney bonusBound = MonthlyBonusTable()[i].Bound * 12;
        candidates[count++] = bonusBound;
        candidates[count++] = bonusBound + 1;
        candidates[count++] = taxable - AnnualTable()[i].Bound;
    }
    TBestSplit best;
    bool first = true;
    for (std::size_t i = 0; i < count; ++i) {
        const TMoney bonus = std::clamp<TMoney>(candidates[i], 0, std::max<TMoney>(pay, 0));
        const std::int64_t total = ExactTotal(taxable, bonus);
        if (first || total < best.ExactTotal) {
            best.ExactTotal = total;
            best.BonusLow = best.BonusHigh = bonus;
            first = false;
        } else if (total == best.ExactTotal) {
            best.BonusLow = std::min(best.BonusLow, bonus);
            best.BonusHigh = std::max(best.BonusHigh, bonus);
        }
    }
    best.Total = RoundedTax(AnnualTable(), taxable - best.BonusLow) + SeparateBonusTax(best.BonusLow);
    return best;
}

}  // namespace quorvane
