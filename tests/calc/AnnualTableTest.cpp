// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the current rules against the published figures: the annual
// table of comprehensive income and the monthly-converted table of the bonus,
// whose quick deductions the code derives from the bounds and rates.
#include "UAnnualTable.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct PublishedRow {
    TMoney boundYuan;  // 0 for the open last bracket
    int rate;
    TMoney quickYuan;
};

constexpr PublishedRow PublishedAnnual[] = {
    {36000, 3, 0},       {144000, 10, 2520},  {300000, 20, 16920}, {420000, 25, 31920},
    {660000, 30, 52920}, {960000, 35, 85920}, {0, 45, 181920},
};
constexpr PublishedRow PublishedMonthly[] = {
    {3000, 3, 0},      {12000, 10, 210},  {25000, 20, 1410}, {35000, 25, 2660},
    {55000, 30, 4410}, {80000, 35, 7160}, {0, 45, 15160},
};

void ExpectPublished(const TTaxTableCents& table, const PublishedRow (&published)[7])
{
    for (int i = 0; i < BracketCount; ++i) {
        SCOPED_TRACE(i);
        if (published[i].boundYuan != 0) {
            EXPECT_EQ(table[i].Bound, published[i].boundYuan * 100);
        }
        EXPECT_EQ(table[i].Rate, published[i].rate);
        EXPECT_EQ(table[i].QuickExact, published[i].quickYuan * 100 * 100);
    }
}

TEST(CurrentTables, AnnualQuickDeductionsFollowFromBoundsAndRates)
{
    ExpectPublished(AnnualTable(), PublishedAnnual);
}

TEST(CurrentTables, MonthlyConvertedTableIsTheAnnualOneOverTwelve)
{
    ExpectPublished(MonthlyBonusTable(), PublishedMonthly);
}

// Bounds are inclusive ("不超过"): a bound is taxed in its own bracket, a cent
// above it in the next; below zero nothing is due.
TEST(CurrentTables, AnnualTaxAtEachBoundAndACentAbove)
{
    struct Case {
        TMoney taxable;
        TMoney tax;
    };
    const Case cases[] = {
        {-100, 0},
        {0, 0},
        {17, 1},  // 0.51 cent rounds up
        {16, 0},
        {3600000, 108000},
        {3600001, 108000},  // 3 600 001 × 10 % − 2 520.00 = 1 080.0010
        {14400000, 1188000},
        {14400001, 1188000},  // 144 000.01 × 20 % − 16 920 = 11 880.002
        {30000000, 4308000},
        {42000000, 7308000},
        {66000000, 14508000},
        {96000000, 25008000},
        {96000001, 25008000},  // × 45 % − 181 920 = 250 080.0045
        {100000000000, 44981808000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundedTax(AnnualTable(), c.taxable), c.tax) << c.taxable;
    EXPECT_EQ(BracketIndex(AnnualTable(), 3600000), 0);
    EXPECT_EQ(BracketIndex(AnnualTable(), 3600001), 1);
    EXPECT_EQ(BracketIndex(AnnualTable(), 96000001), 6);
}

}  // namespace
}  // namespace quorvane
