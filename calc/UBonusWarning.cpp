// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBonusWarning.h"

#include <algorithm>
#include <vector>

#include "UBonusCalc.h"
#include "UBonusZones.h"
#include "UConcat.h"
#include "UNumberText.h"

namespace quorvane {
namespace {

std::string Amount(TCents cents)
{
    return FormatAmount(FromCents(cents));
}

// Amounts the searches do not cover have nothing to warn about.
bool Covered(double bonus)
{
    return bonus >= 0 && bonus <= static_cast<double>(MaxBonusCents) / 100;
}

}  // namespace

std::string TBonusWarning::ForBonus(double bonus)
{
    if (!Covered(bonus))
        return {};
    const std::optional<TZoneHit> hit = TBonusZones::Find(ToCents(bonus));
    if (!hit)
        return {};
    const std::string bound = Amount(hit->Zone.Bound);
    return Concat({"注意：奖金处于无效区间（", bound, " 至 ", Amount(hit->Zone.End), " 之间），发 ", bound,
                   " 元时税后反而多 ", Amount(hit->Gain), " 元"});
}

std::string TBonusWarning::ForReverse(double bonus)
{
    if (!Covered(bonus))
        return {};
    const TCents chosen = ToCents(bonus);
    std::string others;
    for (TCents other : TBonusZones::BonusesFor(TBonusZones::AfterTaxCents(chosen))) {
        // The answer of the chosen bonus's own bracket may be the cent below
        // it (two cents can leave the same amount): that is no other answer.
        if (BonusRow(other) == BonusRow(chosen))
            continue;
        others += others.empty() ? Amount(other) : "、" + Amount(other);
    }
    if (others.empty())
        return {};
    return Concat({"税前 ", others, " 元也得到同样的税后收入，但多发的部分全部用于缴税"});
}

std::string TBonusWarning::Line(double bonus, bool afterReverse)
{
    std::string line = ForBonus(bonus);
    if (afterReverse) {
        const std::string others = ForReverse(bonus);
        if (!line.empty() && !others.empty())
            line += "；";
        line += others;
    }
    return line;
}

}  // namespace quorvane
