// SPDX-License-Identifier: GPL-3.0-or-later
// What the comprehensive-income panel (综合所得) shows of one computed year:
// every result text and the explanation lines, built from the plan's input
// and ComputePlan's result alone, amounts with the regional separator.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "UYearPlan.h"

namespace quorvane {

// One explanation: a caption in words and the line of arithmetic under it,
// true as shown (worked left to right, rounded half up to the cent once).
//   {"工资部分税额 = 应纳税所得额 × 税率 － 速算扣除数", "= 36000.00 * 3 % － 0 = 1080.00"}
struct TExplanation {
    std::string Caption;
    std::string Line;
};

// 12 × 10 000 with 2 000 insurance, bonus 36 000, 2024:
struct TYearPlanTexts {
    std::string WageTax;        // the year's withholding on the wages: "1080.00"
    std::string FirstMonthTax;  // the first paid month's withholding: "90.00"
    std::string LastMonthTax;   // the last paid month's: "90.00"
    std::string MonthsNote;     // why those two differ; empty when they do not
    std::string BonusSeparate;  // the bonus's own tax: "1080.00"; "不适用" after 2027
    std::string BonusCombined;  // what adding it to the wages adds to the year's tax: "3600.00"
    std::string BonusChoice;    // "单独计税更少"; empty without a bonus
    std::string BestSplit;  // "年终奖在 24000.00 至 36000.00 元之间时全年税额最少：1800.00 元"
    std::string Settlement;                  // "无需退补"
    std::string DeadZone;                    // the red warning of a bonus in a dead zone, or empty
    std::string EditsNote;                   // "含逐月明细中的修改：7月、8月", or empty
    std::vector<TExplanation> Explanations;  // in the order shown, at most MostExplanations
};

// The year in at most four explanations: the taxable; the wages' and the
// bonus's own tax, or the bonus combined with the wages and its tax; the
// settlement.
inline constexpr std::size_t MostExplanations = 4;

// With nothing computed: every amount ZeroAmountText(), every other text
// empty, no explanation.
TYearPlanTexts ClearedPlanTexts();

// The texts of `result`, which ComputePlan made of `input`. `editedMonths`
// (rising) are the months whose pay was changed in the schedule window.
TYearPlanTexts PlanTexts(const TPlanInput& input, const TPlanResult& result,
                         const std::vector<int>& editedMonths);

// Months as the notes name them, runs of three or more as a range:
//   MonthList({7, 8}) -> "7月、8月"     MonthList({1, 2, 3, 5}) -> "1月至3月、5月"
std::string MonthList(const std::vector<int>& months);

}  // namespace quorvane
