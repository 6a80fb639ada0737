// SPDX-License-Identifier: GPL-3.0-or-later
// The comprehensive-income panel's side of the curve window: the after-tax
// amount of a separately taxed bonus on the monthly-converted table of the
// current rules, its dead zones and the panel's bonus, every text with the
// regional separator.
#pragma once

#include "UCurveModel.h"
#include "UMoney.h"

#include <optional>

namespace quorvane {

class TYearBonusCurveModel : public TCurveModel {
public:
    // The bonus of the panel's last calculation; nothing when the panel
    // shows no result. Above 10^12 yuan it is drawn at 10^12.
    void SetBonus(std::optional<TMoney> bonus);

    // Without a bonus 0 to 350 000 yuan, the first three zones. With one,
    // from the bound of the nearest zone below it to the end of the nearest
    // zone at or above it, widened by a tenth on each side (never below 0):
    //   37 000 -> 36 000 .. 160 500 widened: 23 550 .. 172 950, two zones.
    TCurveData Data() const override;
    //   PointerText(37000) -> "奖金 37000.00 元，税后 33510.00 元（无效区间）"
    QString PointerText(double bonus) const override;
    // As the bonus panel's curve writes its axes:
    //   AxisText(400000, 50000, 500000) -> "40万"
    QString AxisText(double yuan, double step, double top) const override;

private:
    std::optional<TMoney> FBonus;
};

}  // namespace quorvane
