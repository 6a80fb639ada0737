// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-cent arithmetic: rounding halves up, taxes from their exact value, and
// amounts that read and show as exactly their cents.
#include "UCents.h"

#include <gtest/gtest.h>

#include "UAmountField.h"
#include "UNumberText.h"

namespace quorvane {
namespace {

struct DivideRow {
    const char* name;
    TCents numerator, denominator, quotient;
};

class DivideHalfUpTest : public ::testing::TestWithParam<DivideRow> {};

TEST_P(DivideHalfUpTest, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(DivideHalfUp(GetParam().numerator, GetParam().denominator), GetParam().quotient);
}

INSTANTIATE_TEST_SUITE_P(Examples, DivideHalfUpTest,
                         ::testing::Values(DivideRow{"Exact", 1200, 12, 100}, DivideRow{"HalfUp", 6, 12, 1},
                                           DivideRow{"BelowHalf", 5, 12, 0}, DivideRow{"AboveHalf", 7, 12, 1},
                                           DivideRow{"HalfOfHundred", 214036550, 100, 2140366},
                                           DivideRow{"JustBelowHalfOfHundred", 214036549, 100, 2140365},
                                           DivideRow{"NegativeHalf", -5, 10, -1},
                                           DivideRow{"NegativeBelowHalf", -4, 10, 0},
                                           DivideRow{"Zero", 0, 100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TaxRow {
    const char* name;
    TCents amount;
    double rate, deduct;
    TCents tax;
};

class TaxCentsTest : public ::testing::TestWithParam<TaxRow> {};

TEST_P(TaxCentsTest, RoundsTheExactTaxHalfUp)
{
    EXPECT_EQ(TaxCents(GetParam().amount, GetParam().rate, GetParam().deduct), GetParam().tax);
}

// Worked by hand: 12581.46 × 25 % = 3145.365, less 1005 = 2140.365 -> 2140.37.
INSTANTIATE_TEST_SUITE_P(Examples, TaxCentsTest,
                         ::testing::Values(TaxRow{"SalaryHalfCent", 1258146, 0.25, 1005, 214037},
                                           TaxRow{"BonusHalfCent", 11459998, 0.25, 1005, 2764500},
                                           TaxRow{"ThreePercentOfACent", 1, 0.03, 0, 0},
                                           TaxRow{"ThreePercentOfSeventeenCents", 17, 0.03, 0, 1},
                                           TaxRow{"ThirtyFivePercent", 70653847, 0.35, 5505, 24178346},
                                           TaxRow{"LargestAmount", MaxAmountCents, 0.45, 13505,
                                                  44999998649500}),
                         [](const auto& info) { return std::string(info.param.name); });

// A result held as a double shows its cents, and a field reads its text back
// to the very same double, up to the largest amount.
TEST(Cents, AmountsShowAndReadBackAsTheirCents)
{
    for (TCents cents : {TCents{0}, TCents{1}, TCents{29}, TCents{1928333}, TCents{-200000},
                         TCents{99999999999999}, MaxAmountCents, -MaxAmountCents, MaxAmountCents - 1}) {
        const double amount = CentsToAmount(cents);
        EXPECT_EQ(ToCents(amount), cents);
        const std::string shown = FormatAmount(amount);
        EXPECT_EQ(shown, (cents < 0 ? "-" : "") + std::to_string(std::abs(cents) / 100) + "." +
                             std::to_string(std::abs(cents) % 100 / 10) +
                             std::to_string(std::abs(cents) % 10));
        if (cents >= 0) {
            EXPECT_EQ(ParseAmount(shown).value_or(-1), amount) << shown;
        }
    }
}

TEST(Cents, LargestAmountIsTenToTheTwelfthYuan)
{
    EXPECT_EQ(MaxAmount, 1e12);
    EXPECT_EQ(ToCents(MaxAmount), MaxAmountCents);
}

}  // namespace
}  // namespace quorvane
