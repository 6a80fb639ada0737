// SPDX-License-Identifier: GPL-3.0-or-later
#include "UWithholding.h"

namespace quorvane {

TCumulativeWithholding::TCumulativeWithholding(TBasicRule rule, int year, int hireMonth)
    : FRule(rule), FYear(year), FHireMonth(hireMonth)
{}

// Each call adds to the running sums, so a month must be passed once only and in order; a repeated
// call would count its pay twice.
TScheduleMonth TCumulativeWithholding::Pay(int month, const TMonthPay& pay)
{
    FIncome += pay.Salary;
    FOtherDeductions += pay.TaxFree + pay.Insurance + pay.Special + pay.Other;
    TScheduleMonth line;
    line.Month = month;
    line.Income = FIncome;
    // Computed afresh from the month number rather than summed, so a month skipped between two
    // calls still earns its basic deduction.
    line.Deduction = BasicDeduction(FRule, FYear, FHireMonth, month);
    line.Taxable = FIncome - line.Deduction - FOtherDeductions;
    if (line.Taxable > 0) {
        const TTaxTableCents& table = AnnualTable();
        const TTaxBracket& bracket = table[BracketIndex(table, line.Taxable)];
        line.Rate = bracket.Rate;
        line.Quick = bracket.Quick();
        // Cents times percent gives hundredths of a cent, and rounding happens once, after the
        // exact quick deduction: 300 000 × 3 = 900 000 becomes 9 000 cents, or 90.00.
        line.Tax = RoundHalfUp(line.Taxable * bracket.Rate - bracket.QuickExact);
    }
    // What was actually withheld, not last month's formula tax: after a month
    // that withheld 0 the two differ.
    line.Withheld = line.Tax > FWithheld ? line.Tax - FWithheld : 0;
    FWithheld += line.Withheld;
    line.AfterTax = pay.Salary - pay.Insurance - line.Withheld;
    return line;
}

std::vector<TScheduleMonth> WithholdingSchedule(TBasicRule rule, int year, int hireMonth,
                                                const std::vector<TPaidMonth>& months)
{
    // A fresh accumulator per call keeps schedules independent; the months are taken in the order
    // given, without sorting.
    TCumulativeWithholding person(rule, year, hireMonth);
    std::vector<TScheduleMonth> schedule;
    schedule.reserve(months.size());
    for (const TPaidMonth& month : months)
        schedule.push_back(person.Pay(month.Month, month.Pay));
    return schedule;
}

}  // namespace quorvane
