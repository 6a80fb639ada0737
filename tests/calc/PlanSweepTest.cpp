// SPDX-License-Identifier: GPL-3.0-or-later
// Random years of pay against a straightforward recomputation of every month
// from the published table: each month's cumulative figures summed afresh
// from January, the tax from the printed quick deductions, the withholding
// from what the months before it withheld.
#include "UWithholding.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct Published {
    TMoney boundYuan;
    int rate;
    TMoney quickYuan;
};
constexpr Published AnnualRows[] = {
    {36000, 3, 0},       {144000, 10, 2520},  {300000, 20, 16920}, {420000, 25, 31920},
    {660000, 30, 52920}, {960000, 35, 85920}, {-1, 45, 181920},
};

// Tax in cents, half up: twice the exact amount in hundredths of a cent,
// plus 100, over 200.
TMoney StraightTax(TMoney taxable)
{
    if (taxable <= 0)
        return 0;
    const Published* row = AnnualRows;
    while (row->boundYuan >= 0 && taxable > row->boundYuan * 100)
        ++row;
    const TMoney exact = taxable * row->rate - row->quickYuan * 10000;
    return (2 * exact + 100) / 200;
}

TMoney StraightBasic(TBasicRule rule, int year, int hire, int month)
{
    if (rule == TBasicRule::LowIncome)
        return 6000000;
    const bool calendar = rule == TBasicRule::FirstJob && !(year == 2020 && month < 7);
    return 500000 * (calendar ? month : month - hire + 1);
}

TMoney RandomAmount(std::mt19937_64& random, TMoney largest)
{
    // Often zero or round, sometimes any cent, to meet the bounds.
    switch (random() % 4) {
    case 0:
        return 0;
    case 1:
        return static_cast<TMoney>(random() % (largest / 100 + 1)) * 100;
    default:
        return static_cast<TMoney>(random() % (largest + 1));
    }
}

TEST(ScheduleSweep, MatchesAStraightRecomputation)
{
    std::mt19937_64 random(20190101);
    const TBasicRule rules[] = {TBasicRule::Standard, TBasicRule::FirstJob, TBasicRule::LowIncome};
    for (int person = 0; person < 20000; ++person) {
        const TBasicRule rule = rules[random() % 3];
        const int year = 2021 + static_cast<int>(random() % 8) - (rule == TBasicRule::FirstJob ? 1 : 0);
        const int hire = 1 + static_cast<int>(random() % 12);
        // Pay scales from a few thousand to millions a month.
        const TMoney scale = TMoney(1) << (18 + random() % 20);
        std::vector<TPaidMonth> months;
        for (int month = hire; month <= 12; ++month) {
            if (random() % 6 == 0)
                continue;  // a month without pay
            months.push_back({month,
                              {RandomAmount(random, scale), RandomAmount(random, scale / 20),
                               RandomAmount(random, scale / 5), RandomAmount(random, scale / 10),
                               RandomAmount(random, scale / 50)}});
        }
        const std::vector<TScheduleMonth> schedule = WithholdingSchedule(rule, year, hire, months);
        ASSERT_EQ(schedule.size(), months.size());
        TMoney withheldBefore = 0;
        for (std::size_t i = 0; i < months.size(); ++i) {
            TMoney income = 0, deductions = 0;
            for (std::size_t j = 0; j <= i; ++j) {
                income += months[j].Pay.Salary;
                deductions += months[j].Pay.TaxFree + months[j].Pay.Insurance + months[j].Pay.Special +
                              months[j].Pay.Other;
            }
            const TMoney taxable = income - deductions - StraightBasic(rule, year, hire, months[i].Month);
            const TMoney tax = StraightTax(taxable);
            const TMoney withheld = std::max<TMoney>(0, tax - withheldBefore);
            withheldBefore += withheld;
            const TScheduleMonth& line = schedule[i];
            ASSERT_EQ(line.Taxable, taxable) << person << " month " << line.Month;
            ASSERT_EQ(line.Tax, tax) << person << " month " << line.Month;
            ASSERT_EQ(line.Withheld, withheld) << person << " month " << line.Month;
            ASSERT_EQ(line.AfterTax, months[i].Pay.Salary - months[i].Pay.Insurance - withheld);
        }
    }
}

}  // namespace
}  // namespace quorvane
