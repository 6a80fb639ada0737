// SPDX-License-Identifier: GPL-3.0-or-later
// What `quorvane plan` writes: a table to read, a JSON object or the months as
// CSV. Every amount is FormatMoney's text (two decimals, a full stop, a minus
// where the quantity is negative), every rate a whole percent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UYearPlan.h"

namespace quorvane {

struct TPlanReport {
    TPlanInput Input;
    TPlanResult Result;
    int HireMonth = 1;
    bool BonusForAsked = false;
    std::vector<TMoney> BonusFor;  // smallest first
    bool SalaryForAsked = false;
    std::optional<TMoney> SalaryFor;
};

// The schedule, the year's figures, the bonus, the best split, the settlement
// and the reverses asked for, in plain English lines.
std::string PlanTable(const TPlanReport& report);

// {"year":2024,"months":[{"month":1,"income":"10000.00",...}],"wage_tax":...,
//  "bonus":{...},"best_split":{...},"settlement":{...}} and a newline.
std::string PlanJson(const TPlanReport& report);

// "month,income,deduction,taxable,rate,quick,tax,withheld,after_tax" and a
// line per month.
std::string PlanMonthsCsv(const TPlanReport& report);

}  // namespace quorvane
