// SPDX-License-Identifier: GPL-3.0-or-later
// Cumulative withholding of wages at one employer (国家税务总局公告2018年第61号):
// each month the year so far is taxed on the annual table, and the month
// withholds that tax less what was actually withheld before it, never less
// than 0 (no refund during the year: the settlement returns it).
#pragma once

#include <vector>

#include "UAnnualTable.h"
#include "UMoney.h"
#include "UTaxYear.h"

namespace quorvane {

// One month's pay and deductions, in cents.
struct TMonthPay {
    TMoney Salary = 0;
    TMoney TaxFree = 0;    // tax-free income inside the salary
    TMoney Insurance = 0;  // the employee's social insurance and housing fund (三险一金)
    TMoney Special = 0;    // special additional deductions (专项附加扣除)
    TMoney Other = 0;      // other deductions allowed by law
};

struct TPaidMonth {
    int Month = 1;  // 1..12
    TMonthPay Pay;
};

// One line of the year's schedule; amounts "so far" are the year's sums up to
// and including this month.
struct TScheduleMonth {
    int Month = 0;
    TMoney Income = 0;     // salaries so far
    TMoney Deduction = 0;  // the cumulative basic deduction
    TMoney Taxable = 0;    // may be negative
    int Rate = 3;          // percent; 3 where the taxable is not above zero
    TMoney Quick = 0;
    TMoney Tax = 0;       // the tax so far, rounded half up
    TMoney Withheld = 0;  // this month's withholding
    TMoney AfterTax = 0;  // salary − insurance − withholding of this month
};

// The running sums of one person at one employer; months are given in
// rising order, none before the hire month.
//   rule Standard, hire 1: 10 000 a month with 2 000 insurance: month 1 withholds
//   90.00 (3 000 × 3 %), and so on to month 4 (12 000 taxable, 360.00 so far).
class TCumulativeWithholding {
public:
    TCumulativeWithholding(TBasicRule rule, int year, int hireMonth);

    TScheduleMonth Pay(int month, const TMonthPay& pay);

    TMoney WithheldSoFar() const { return FWithheld; }

private:
    TBasicRule FRule;
    int FYear;
    int FHireMonth;
    TMoney FIncome = 0;
    TMoney FOtherDeductions = 0;  // tax-free, insurance, special and other so far
    TMoney FWithheld = 0;
};

// The whole schedule of rising months.
//   {8 000 with 2 000 insurance} × 12, LowIncome, 2024 -> 0 withheld until
//   November, then 180.00 and 180.00.
std::vector<TScheduleMonth> WithholdingSchedule(TBasicRule rule, int year, int hireMonth,
                                                const std::vector<TPaidMonth>& months);

}  // namespace quorvane
