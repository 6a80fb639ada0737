// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus panel's side of the curve window: the figures of the dead zones
// and of the panel's bonus, and every text, with the regional separator.
#pragma once

#include "UBonusZones.h"
#include "UCurveModel.h"

namespace quorvane {

class TBonusCurveModel : public TCurveModel {
public:
    // The bonus of the panel's last calculation; nothing after Reset or a
    // refused bonus, when the panel shows no result.
    void SetBonus(std::optional<double> bonus);

    TCurveData Data() const override;
    //   PointerText(18500) -> "奖金 18500.00 元，税后 16755.00 元（无效区间）"
    QString PointerText(double bonus) const override;
    //   AxisText(140000, 20000, 150000) -> "14万"
    QString AxisText(double yuan, double step, double top) const override;

private:
    std::optional<TCents> FBonus;
};

}  // namespace quorvane
