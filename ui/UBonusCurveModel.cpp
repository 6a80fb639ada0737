// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBonusCurveModel.h"

#include "UBonusCurve.h"
#include "UNumberText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr double LargestBonus = static_cast<double>(MaxBonusCents) / 100;

QString Amount(TCents cents)
{
    return QString::fromStdString(FormatAmount(FromCents(cents)));
}

double Yuan(TCents cents)
{
    return static_cast<double>(cents) / 100;
}

QString ZoneList(const std::vector<TBonusZone>& zones)
{
    if (zones.empty())
        return QStringLiteral("图中没有无效区间。");
    QStringList ranges;
    for (const TBonusZone& zone : zones)
        ranges << QStringLiteral("%1 至 %2 元").arg(Amount(zone.Bound), Amount(zone.End));
    return QStringLiteral("图中的无效区间：") + ranges.join(QStringLiteral("；")) + QStringLiteral("。");
}

}  // namespace

void TBonusCurveModel::SetBonus(std::optional<double> bonus)
{
    // A bonus beyond what the searches cover is drawn at their end.
    FBonus = bonus ? std::optional<TCents>(ToCents(std::clamp(*bonus, 0.0, LargestBonus))) : std::nullopt;
}

TCurveData TBonusCurveModel::Data() const
{
    const TCentsRange range = TBonusCurve::RangeAround(FBonus);
    TCurveData data;
    data.From = Yuan(range.From);
    data.To = Yuan(range.To);
    for (const TCurveCents& point : TBonusCurve::Points(range))
        data.Line.push_back({Yuan(point.Bonus), Yuan(point.AfterTax)});
    const std::vector<TBonusZone> zones = TBonusCurve::ZonesIn(range);
    for (const TBonusZone& zone : zones)
        data.Zones.push_back({Yuan(zone.Bound), Yuan(zone.End)});
    data.Summary = ZoneList(zones);
    if (FBonus) {
        const TCents afterTax = TBonusZones::AfterTaxCents(*FBonus);
        data.Current = TCurvePoint{Yuan(*FBonus), Yuan(afterTax)};
        data.CurrentText =
            QStringLiteral("当前奖金 %1 元，税后 %2 元").arg(Amount(*FBonus), Amount(afterTax));
        data.Summary += data.CurrentText + QStringLiteral("。");
    }
    return data;
}

QString TBonusCurveModel::AxisText(double yuan, double step, double top) const
{
    return QString::fromStdString(TBonusCurve::AxisText(yuan, step, top));
}

QString TBonusCurveModel::PointerText(double bonus) const
{
    const TCents cents = std::llround(std::clamp(bonus, 0.0, LargestBonus) * 100);
    QString text = QStringLiteral("奖金 %1 元，税后 %2 元")
                       .arg(Amount(cents), Amount(TBonusZones::AfterTaxCents(cents)));
    if (TBonusZones::Find(cents))
        text += QStringLiteral("（无效区间）");
    return text;
}

}  // namespace quorvane
