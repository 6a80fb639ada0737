// SPDX-License-Identifier: GPL-3.0-or-later
// What a plot of the after-tax bonus against the bonus needs: the range of
// bonuses worth showing around one bonus, and the few points that draw the
// curve exactly (it is a straight line inside each bracket).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UBonusZones.h"

namespace quorvane {

// A closed range of bonuses, in cents.
struct TCentsRange {
    TCents From, To;
};

// One point of the curve: a bonus and what it leaves after tax, in cents.
struct TCurveCents {
    TCents Bonus, AfterTax;
};

class TBonusCurve {
public:
    TBonusCurve() = delete;

    // Without a bonus, 0 to 150000 yuan: the first three zones. With one, from
    // the bound of the nearest zone at or below it to the end of the nearest zone
    // above it, widened by a tenth on each side (never below 0):
    //   RangeAround(1900000) -> 18000 .. 60187.50 widened: 13781.25 .. 64406.25
    static TCentsRange RangeAround(std::optional<TCents> bonus);

    // The curve over `range`: its two ends and, at each bound inside, the bound
    // and the cent above it, where the curve drops. Straight lines between
    // neighbouring points are the curve to the cent.
    static std::vector<TCurveCents> Points(TCentsRange range);

    // The zones that overlap `range`, by rising bound.
    static std::vector<TBonusZone> ZonesIn(TCentsRange range);

    // The label of an axis tick at `yuan`, the ticks `step` apart on an axis
    // that reaches `top`: whole yuan below 10^5, 万 (10^4) below 10^8, then 亿
    // (10^8), with as many decimals as the step needs (regional separator):
    //   AxisText(15000, 5000, 64406) -> "15000"   AxisText(140000, 20000, 150000) -> "14万"
    //   AxisText(1.5e8, 5e7, 1e9) -> "1.5亿"       AxisText(1e12, 1e11, 1e12) -> "10000亿"
    static std::string AxisText(double yuan, double step, double top);
};

}  // namespace quorvane
