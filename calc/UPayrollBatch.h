// SPDX-License-Identifier: GPL-3.0-or-later
// A payroll run: the month's cumulative withholding of many people at once,
// from a batch file (UPayCsv) whose rows come in any order of people. Each
// person's months must rise through the file; the first one is the hire month.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "UPayCsv.h"
#include "UTaxYear.h"

namespace quorvane {

struct TBatchResult {
    // "id,month,taxable,rate,tax,withheld,after_tax", then one line per row
    // read, in the file's order; empty when there is a problem.
    std::string Csv;
    std::optional<TCsvProblem> Problem;
};

// Needs a year and rule without PlanProblem.
//   "a,1,10000,0,2000,0,0\nb,1,5000,0,0,0,0\na,2,10000,0,2000,0,0\n", 2024, Standard ->
//   "id,month,taxable,rate,tax,withheld,after_tax\n"
//   "a,1,3000.00,3,90.00,90.00,7910.00\nb,1,0.00,3,0.00,0.00,5000.00\n"
//   "a,2,6000.00,3,180.00,90.00,7910.00\n"
//   "a,3,...\na,5,...\na,4,..." -> line 3, month: "month 4 of 'a' after month 5"
TBatchResult RunPayrollBatch(std::string_view text, int year, TBasicRule rule);

}  // namespace quorvane
