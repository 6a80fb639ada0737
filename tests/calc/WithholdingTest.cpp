// SPDX-License-Identifier: GPL-3.0-or-later
// Cumulative withholding against the worked cases of the official
// explanations and against hand calculations of the cases that go wrong most.
#include "UWithholding.h"

#include <vector>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr TMoney Yuan(TMoney yuan)
{
    return yuan * 100;
}

struct ScheduleCase {
    const char* name;
    int year;
    TBasicRule rule;
    int hireMonth;
    std::vector<TPaidMonth> months;
    std::vector<TMoney> withheld;  // cents, one per month
};

std::vector<TPaidMonth> Monthly(int from, int to, TMoney salary, TMoney insurance)
{
    std::vector<TPaidMonth> months;
    for (int month = from; month <= to; ++month)
        months.push_back({month, {salary, 0, insurance, 0, 0}});
    return months;
}

std::vector<TMoney> Repeat(std::vector<TMoney> values, std::size_t count, TMoney value)
{
    values.insert(values.end(), count, value);
    return values;
}

// A deduction of 2 000 a month declared only in June: June catches up the six
// months at once, and the months after take 2 000 each.
std::vector<TPaidMonth> DeclaredInJune()
{
    std::vector<TPaidMonth> months = Monthly(1, 12, Yuan(15000), Yuan(2000));
    months[5].Pay.Special = Yuan(12000);
    for (int i = 6; i < 12; ++i)
        months[i].Pay.Special = Yuan(2000);
    return months;
}

// 20 000 in January, nothing in February, 20 000 in March: February's
// cumulative tax falls below what January withheld.
std::vector<TPaidMonth> DipThenPay()
{
    return {{1, {Yuan(20000), 0, 0, 0, 0}}, {2, {0, 0, 0, 0, 0}}, {3, {Yuan(20000), 0, 0, 0, 0}}};
}

const ScheduleCase ScheduleCases[] = {
    // 2020年第19号's example: 8 000 a month with 2 000 insurance: nothing until
    // November (66 000 − 60 000 − 22 000 < 0 ... 6 000 × 3 %), then 180 and 180.
    {"LowIncomeRuleWaitsUntilNovember", 2021, TBasicRule::LowIncome, 1,
     Monthly(1, 12, Yuan(8000), Yuan(2000)), Repeat({}, 10, 0)},
    // The same pay by the month's 5 000: 1 000 × 3 % = 30 every month.
    {"StandardRuleThirtyAMonth", 2021, TBasicRule::Standard, 1, Monthly(1, 12, Yuan(8000), Yuan(2000)),
     Repeat({}, 12, Yuan(30))},
    // A July graduate: July's basic deduction is 35 000 (5 000 × 7), and
    // 10 000 with 2 000 insurance stays untaxed all year.
    {"FirstJobCountsFromJanuary", 2024, TBasicRule::FirstJob, 7, Monthly(7, 12, Yuan(10000), Yuan(2000)),
     Repeat({}, 6, 0)},
    {"StandardRuleCountsFromHire", 2024, TBasicRule::Standard, 7, Monthly(7, 12, Yuan(10000), Yuan(2000)),
     Repeat({}, 6, Yuan(90))},
    // In 2020 the first-job rule starts in July: June counts from the hire month.
    {"FirstJobFromJuly2020",
     2020,
     TBasicRule::FirstJob,
     5,
     Monthly(5, 8, Yuan(12000), 0),
     {Yuan(210), Yuan(210), 0, 0}},
    // 450 in January; February's cumulative tax 300 withholds 0 (no refund);
    // March: 25 000 × 3 % = 750 less the 450 actually withheld.
    {"AfterANegativeMonthWhatWasWithheldCounts",
     2024,
     TBasicRule::Standard,
     1,
     DipThenPay(),
     {Yuan(450), 0, Yuan(300)}},
    // 8 000 taxable a month: 240 a month, May crosses 36 000 (40 000 × 10 % −
    // 2 520 = 1 480: 520); June's catch-up leaves 36 000 (1 080 < 1 480: 0);
    // July 42 000: 1 680 − 1 480 = 200; then 600 a month.
    {"DeductionDeclaredInJuneIsCaughtUp", 2024, TBasicRule::Standard, 1, DeclaredInJune(),
     Repeat({Yuan(240), Yuan(240), Yuan(240), Yuan(240), Yuan(520), 0, Yuan(200)}, 5, Yuan(600))},
    // Months without pay keep counting the basic deduction.
    {"UnpaidMonthsStillCount",
     2024,
     TBasicRule::Standard,
     1,
     {{1, {Yuan(10000), 0, 0, 0, 0}}, {4, {Yuan(10000), 0, 0, 0, 0}}},
     {Yuan(150), 0}},
};

class CumulativeSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(CumulativeSchedule, WithholdsTheWorkedAmounts)
{
    const ScheduleCase& c = GetParam();
    std::vector<TMoney> expected = c.withheld;
    if (c.rule == TBasicRule::LowIncome)
        expected = Repeat(expected, 2, Yuan(180));
    const std::vector<TScheduleMonth> schedule = WithholdingSchedule(c.rule, c.year, c.hireMonth, c.months);
    ASSERT_EQ(schedule.size(), expected.size());
    TMoney total = 0;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        EXPECT_EQ(schedule[i].Withheld, expected[i]) << "month " << schedule[i].Month;
        total += schedule[i].Withheld;
    }
    // The months add up to the largest rounded cumulative tax of the year.
    TMoney largest = 0;
    for (const TScheduleMonth& line : schedule)
        largest = std::max(largest, line.Tax);
    EXPECT_EQ(total, largest);
}

INSTANTIATE_TEST_SUITE_P(Cases, CumulativeSchedule, ::testing::ValuesIn(ScheduleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WithholdingLine, ShowsTheMonthsSumsAndTakeHome)
{
    TCumulativeWithholding person(TBasicRule::FirstJob, 2024, 7);
    const TScheduleMonth july = person.Pay(7, {Yuan(40000), Yuan(500), Yuan(3000), Yuan(1000), Yuan(200)});
    EXPECT_EQ(july.Income, Yuan(40000));
    EXPECT_EQ(july.Deduction, Yuan(35000));
    EXPECT_EQ(july.Taxable, Yuan(300));  // 40 000 − 35 000 − 500 − 3 000 − 1 000 − 200
    EXPECT_EQ(july.Rate, 3);
    EXPECT_EQ(july.Tax, Yuan(9));
    EXPECT_EQ(july.AfterTax, Yuan(40000 - 3000 - 9));
    const TScheduleMonth august = person.Pay(8, {Yuan(200000), 0, 0, 0, 0});
    EXPECT_EQ(august.Taxable, Yuan(200300 - 5000));  // 240 000 − 40 000 − 4 700
    EXPECT_EQ(august.Rate, 20);
    EXPECT_EQ(august.Quick, Yuan(16920));
    EXPECT_EQ(august.Tax, Yuan(22140));  // 195 300 × 20 % − 16 920
    EXPECT_EQ(august.Withheld, Yuan(22131));
    EXPECT_EQ(person.WithheldSoFar(), Yuan(22140));
}

TEST(WithholdingLine, TaxableBelowZeroShowsThreePercentAndNoTax)
{
    TCumulativeWithholding person(TBasicRule::Standard, 2024, 1);
    const TScheduleMonth line = person.Pay(1, {Yuan(3000), 0, 0, 0, 0});
    EXPECT_EQ(line.Taxable, Yuan(-2000));
    EXPECT_EQ(line.Rate, 3);
    EXPECT_EQ(line.Quick, 0);
    EXPECT_EQ(line.Tax, 0);
}

}  // namespace
}  // namespace quorvane
