// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBonusCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "UNumberText.h"

namespace quorvane {
namespace {

// An empty panel shows the zones most bonuses meet: 18000, 54000, 108000.
constexpr TCents EmptyRangeEnd = 15'000'000;
constexpr TCents MarginParts = 10;

}  // namespace

TCentsRange TBonusCurve::RangeAround(std::optional<TCents> bonus)
{
    if (!bonus)
        return {0, EmptyRangeEnd};
    const std::vector<TBonusZone>& zones = TBonusZones::Zones();
    TCents from = 0, to = *bonus;
    // A bonus on a bound looks at the zone just above it.
    for (const TBonusZone& zone : zones) {
        if (zone.Bound < *bonus)
            from = zone.Bound;
    }
    for (const TBonusZone& zone : zones) {
        if (zone.Bound >= *bonus) {
            to = std::max(to, zone.End);
            break;
        }
    }
    // Inside the last zone its end is the next thing worth seeing.
    if (const std::optional<TZoneHit> hit = TBonusZones::Find(*bonus))
        to = std::max(to, hit->Zone.End);
    const TCents margin = std::max<TCents>((to - from) / MarginParts, 100);
    return {std::max<TCents>(0, from - margin), std::min(MaxBonusCents, to + margin)};
}

std::vector<TCurveCents> TBonusCurve::Points(TCentsRange range)
{
    std::vector<TCents> bonuses = {range.From};
    for (const TBonusZone& zone : TBonusZones::Zones()) {
        if (zone.Bound > range.From && zone.Bound < range.To) {
            bonuses.push_back(zone.Bound);
            bonuses.push_back(zone.Bound + 1);
        }
    }
    if (range.To > bonuses.back())
        bonuses.push_back(range.To);
    std::vector<TCurveCents> points;
    for (TCents bonus : bonuses)
        points.push_back({bonus, TBonusZones::AfterTaxCents(bonus)});
    return points;
}

std::string TBonusCurve::AxisText(double yuan, double step, double top)
{
    double unit = 1;
    const char* unitName = "";
    if (top >= 1e8) {
        unit = 1e8;
        unitName = "亿";
    } else if (top >= 1e5) {
        unit = 1e4;
        unitName = "万";
    }
    // Enough decimals that neighbouring ticks read differently.
    const double stepInUnits = step / unit;
    int decimals = 0;
    for (double scaled = stepInUnits; decimals < 6 && std::fabs(scaled - std::round(scaled)) > 1e-6 * scaled;
         scaled *= 10)
        ++decimals;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, yuan / unit);
    std::string text = digits;
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "0" || text == "-0")
        return "0";
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, DecimalSeparator());
    return text + unitName;
}

std::vector<TBonusZone> TBonusCurve::ZonesIn(TCentsRange range)
{
    std::vector<TBonusZone> shown;
    for (const TBonusZone& zone : TBonusZones::Zones()) {
        if (zone.Bound < range.To && zone.End > range.From)
            shown.push_back(zone);
    }
    return shown;
}

}  // namespace quorvane
