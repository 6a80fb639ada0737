// SPDX-License-Identifier: GPL-3.0-or-later
#include "UYearBonusCurveModel.h"

#include "UBonusCurve.h"
#include "UMoneyEntry.h"
#include "UYearBonus.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvane {

namespace {

// An empty panel shows the zones most bonuses meet: 36 000, 144 000, 300 000.
constexpr TMoney EmptyRangeEnd = 35'000'000;
constexpr TMoney MarginParts = 10;

struct TMoneyRange {
    TMoney From, To;
};

QString Amount(TMoney cents)
{
    return QString::fromStdString(RegionalMoney(cents));
}

double Yuan(TMoney cents)
{
    return static_cast<double>(cents) / 100;
}

TMoney Clamped(TMoney cents)
{
    return std::clamp<TMoney>(cents, 0, MaxMoney);
}

TMoneyRange RangeAround(std::optional<TMoney> bonus)
{
    if (!bonus)
        return {0, EmptyRangeEnd};
    TMoney from = 0, to = *bonus;
    for (const TBonusDeadZone& zone : BonusDeadZones()) {
        if (zone.Bound < *bonus)
            from = zone.Bound;
    }
    // A bonus on a bound looks at the zone just above it.
    for (const TBonusDeadZone& zone : BonusDeadZones()) {
        if (zone.Bound >= *bonus) {
            to = std::max(to, zone.End);
            break;
        }
    }
    // Inside the last zone its end is the next thing worth seeing.
    if (const std::optional<TDeadZoneHit> hit = DeadZoneOf(*bonus))
        to = std::max(to, hit->Zone.End);
    const TMoney margin = std::max<TMoney>((to - from) / MarginParts, 100);
    return {std::max<TMoney>(0, from - margin), std::min(MaxMoney, to + margin)};
}

std::vector<TBonusDeadZone> ZonesIn(TMoneyRange range)
{
    std::vector<TBonusDeadZone> shown;
    for (const TBonusDeadZone& zone : BonusDeadZones()) {
        if (zone.Bound < range.To && zone.End > range.From)
            shown.push_back(zone);
    }
    return shown;
}

// The curve is a straight line inside each bracket and drops one cent above
// each bound: the ends of the range and both sides of every drop draw it to
// the cent.
std::vector<TCurvePoint> Points(TMoneyRange range)
{
    std::vector<TMoney> bonuses = {range.From};
    for (const TBonusDeadZone& zone : BonusDeadZones()) {
        if (zone.Bound > range.From && zone.Bound < range.To) {
            bonuses.push_back(zone.Bound);
            bonuses.push_back(zone.Bound + 1);
        }
    }
    if (range.To > bonuses.back())
        bonuses.push_back(range.To);
    std::vector<TCurvePoint> points;
    for (TMoney bonus : bonuses)
        points.push_back({Yuan(bonus), Yuan(BonusAfterTax(bonus))});
    return points;
}

QString ZoneList(const std::vector<TBonusDeadZone>& zones)
{
    if (zones.empty())
        return QStringLiteral("图中没有无效区间。");
    QStringList ranges;
    for (const TBonusDeadZone& zone : zones)
        ranges << QStringLiteral("%1 至 %2 元").arg(Amount(zone.Bound), Amount(zone.End));
    return QStringLiteral("图中的无效区间：") + ranges.join(QStringLiteral("；")) + QStringLiteral("。");
}

}  // namespace

void TYearBonusCurveModel::SetBonus(std::optional<TMoney> bonus)
{
    FBonus = bonus ? std::optional<TMoney>(Clamped(*bonus)) : std::nullopt;
}

TCurveData TYearBonusCurveModel::Data() const
{
    const TMoneyRange range = RangeAround(FBonus);
    TCurveData data;
    data.From = Yuan(range.From);
    data.To = Yuan(range.To);
    data.Line = Points(range);
    const std::vector<TBonusDeadZone> zones = ZonesIn(range);
    for (const TBonusDeadZone& zone : zones)
        data.Zones.push_back({Yuan(zone.Bound), Yuan(zone.End)});
    data.Summary = ZoneList(zones);
    if (FBonus) {
        const TMoney afterTax = BonusAfterTax(*FBonus);
        data.Current = TCurvePoint{Yuan(*FBonus), Yuan(afterTax)};
        data.CurrentText =
            QStringLiteral("当前奖金 %1 元，税后 %2 元").arg(Amount(*FBonus), Amount(afterTax));
        data.Summary += data.CurrentText + QStringLiteral("。");
    }
    return data;
}

QString TYearBonusCurveModel::PointerText(double bonus) const
{
    // Any double the pointer may give, NaN too, lands on a bonus of the range.
    const TMoney cents = std::isnan(bonus) ? 0 : Clamped(std::llround(std::clamp(bonus, 0.0, 1e12) * 100));
    QString text = QStringLiteral("奖金 %1 元，税后 %2 元").arg(Amount(cents), Amount(BonusAfterTax(cents)));
    if (DeadZoneOf(cents))
        text += QStringLiteral("（无效区间）");
    return text;
}

QString TYearBonusCurveModel::AxisText(double yuan, double step, double top) const
{
    return QString::fromStdString(TBonusCurve::AxisText(yuan, step, top));
}

}  // namespace quorvane
