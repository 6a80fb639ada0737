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

// The three tables describe one tax law: at every income bound the tax and the
// remainder after tax sit on the bounds of the other two tables, and the quick
// deductions keep the tax continuous across each bound.
TEST(TaxTables, AgreeWithEachOtherAtEveryBound)
{
    for (int i = 0; i < 6; ++i) {
        const double bound = IncomeSteps[i].Bound;
        const TTaxStep step = IncomeSteps[i].Step;
        const double tax = bound * step.Rate - step.Deduct;
        EXPECT_NEAR(TaxSteps[i].Bound, tax, 1e-9) << "row " << i;
        EXPECT_NEAR(AfterTaxSteps[i].Bound, bound - tax, 1e-9) << "row " << i;
        EXPECT_EQ(GetTaxRow(TaxSteps, TaxSteps[i].Bound), i);
        EXPECT_EQ(GetTaxRow(AfterTaxSteps, AfterTaxSteps[i].Bound), i);

        const TTaxStep next = IncomeSteps[i + 1].Step;
        EXPECT_NEAR(next.Deduct, step.Deduct + bound * (next.Rate - step.Rate), 1e-9);
        EXPECT_EQ(TaxSteps[i].Step.Rate, step.Rate);
        EXPECT_EQ(AfterTaxSteps[i].Step.Deduct, step.Deduct);
    }
}

}  // namespace
}  // namespace quorvane
