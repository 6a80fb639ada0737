// SPDX-License-Identifier: GPL-3.0-or-later
#include "UTaxSteps.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct LookupCase {
    const char* name;
    const TTaxTable* table;
    double key;
    double rate;
    double deduct;
};

class TaxStepLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(TaxStepLookup, FindsTheRowThatEndsAtOrAboveTheKey)
{
    const LookupCase& c = GetParam();
    const TTaxStep step = GetTaxStep(*c.table, c.key);
    EXPECT_EQ(step.Rate, c.rate);
    EXPECT_EQ(step.Deduct, c.deduct);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, TaxStepLookup,
    ::testing::Values(LookupCase{"IncomeOnFirstBound", &IncomeSteps, 1500, 0.03, 0},
                      LookupCase{"IncomeOneCentAboveFirstBound", &IncomeSteps, 1500.01, 0.10, 105},
                      LookupCase{"IncomeBarelyAboveFirstBound", &IncomeSteps, 1500.000001, 0.10, 105},
                      LookupCase{"IncomeOnSixthBound", &IncomeSteps, 80000, 0.35, 5505},
                      LookupCase{"IncomeAboveSixthBound", &IncomeSteps, 80000.01, 0.45, 13505},
                      LookupCase{"IncomeZero", &IncomeSteps, 0, 0.03, 0},
                      LookupCase{"IncomeNegative", &IncomeSteps, -500, 0.03, 0},
                      LookupCase{"IncomeHuge", &IncomeSteps, 1e12, 0.45, 13505},
                      LookupCase{"TaxZero", &TaxSteps, 0, 0.03, 0},
                      LookupCase{"TaxOnFirstBound", &TaxSteps, 45, 0.03, 0},
                      LookupCase{"TaxAboveFirstBound", &TaxSteps, 45.01, 0.10, 105},
                      LookupCase{"TaxOnSixthBound", &TaxSteps, 22495, 0.35, 5505},
                      LookupCase{"TaxAboveSixthBound", &TaxSteps, 22495.01, 0.45, 13505},
                      LookupCase{"AfterTaxOnFirstBound", &AfterTaxSteps, 1455, 0.03, 0},
                      LookupCase{"AfterTaxOnFourthBound", &AfterTaxSteps, 27255, 0.25, 1005},
                      LookupCase{"AfterTaxAboveFourthBound", &AfterTaxSteps, 27255.01, 0.30, 2755},
                      LookupCase{"AfterTaxOnFifthBound", &AfterTaxSteps, 41255, 0.30, 2755},
                      LookupCase{"AfterTaxAboveFifthBound", &AfterTaxSteps, 41255.01, 0.35, 5505},
                      LookupCase{"AfterTaxAboveSixthBound", &AfterTaxSteps, 57505.01, 0.45, 13505}),
    [](const auto& info) { return std::string(info.param.name); });

// The income table is written out; the rest is derived from it when the
// program is compiled. Both are held against the published table here: the
// tax and the remainder after tax at the top of each bracket, the rates in
// whole percents, the bonus's annual bounds, and quick deductions that keep
// the tax continuous across every bound.
TEST(TaxTables, DerivedTablesAreThePublishedOnes)
{
    const double taxTops[] = {45, 345, 1245, 7745, 13745, 22495};
    const double afterTaxTops[] = {1455, 4155, 7755, 27255, 41255, 57505};
    const long long bonusBounds[] = {18000, 54000, 108000, 420000, 660000, 960000};
    const int percents[] = {3, 10, 20, 25, 30, 35, 45};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(RatePercents[i], percents[i]) << "row " << i;
        EXPECT_EQ(RatePercent(IncomeSteps[i].Step.Rate), percents[i]) << "row " << i;
        EXPECT_EQ(TaxSteps[i].Step.Rate, IncomeSteps[i].Step.Rate);
        EXPECT_EQ(AfterTaxSteps[i].Step.Deduct, IncomeSteps[i].Step.Deduct);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(TaxSteps[i].Bound, taxTops[i]) << "row " << i;
        EXPECT_EQ(AfterTaxSteps[i].Bound, afterTaxTops[i]) << "row " << i;
        EXPECT_EQ(BonusBoundsCents[i], bonusBounds[i] * 100) << "row " << i;
        EXPECT_EQ(GetTaxRow(TaxSteps, TaxSteps[i].Bound), i);
        EXPECT_EQ(GetTaxRow(AfterTaxSteps, AfterTaxSteps[i].Bound), i);

        const TTaxStep step = IncomeSteps[i].Step;
        const TTaxStep next = IncomeSteps[i + 1].Step;
        EXPECT_EQ(next.Deduct,
                  step.Deduct + IncomeSteps[i].Bound * (RatePercents[i + 1] - RatePercents[i]) / 100)
            << "row " << i;
    }
}

}  // namespace
}  // namespace quorvane
