// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus from the entry text to every text, and its reverse.
#include "UBonusCalc.h"

#include <cmath>

#include <gtest/gtest.h>

#include "FakePanels.h"

namespace quorvane {
namespace {

using test::FakeBonusPanel;

// Types the bonus and presses Calculate on the panel's own action; returns
// the bonus field's text afterwards.
std::string Calculate(FakeBonusPanel& panel, const std::string& bonusText)
{
    panel.income.SetText(bonusText);
    EXPECT_TRUE(panel.Actions().Calculate()) << bonusText;
    return panel.income.Text();
}

struct ForwardCase {
    const char* name;
    const char* bonus;
    TBonusTexts texts;
    std::array<const char*, 2> lines;
};

class BonusForward : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(BonusForward, ShowsEveryText)
{
    const ForwardCase& c = GetParam();
    FakeBonusPanel panel;
    const TBonusCalc& calc = panel.calc;
    Calculate(panel, c.bonus);
    const TBonusTexts texts = calc.ResultTexts();
    EXPECT_EQ(texts.Average, c.texts.Average);
    EXPECT_EQ(texts.Rate, c.texts.Rate);
    EXPECT_EQ(texts.Deduct, c.texts.Deduct);
    EXPECT_EQ(texts.Tax, c.texts.Tax);
    EXPECT_EQ(texts.IncomeTaxed, c.texts.IncomeTaxed);
    const auto lines = calc.FormulaLines();
    EXPECT_EQ(lines[0], c.lines[0]);
    EXPECT_EQ(lines[1], c.lines[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BonusForward,
    ::testing::Values(
        ForwardCase{"TenPercent",
                    "24000",
                    {"2000.00", "10 %", "105.00", "2295.00", "21705.00"},
                    {"= 24000.00 /  12  = 2000.00", "= 24000.00 * 10 % － 105 = 2295.00"}},
        ForwardCase{"AverageOnFirstBound",
                    "18000",
                    {"1500.00", "3 %", "0.00", "540.00", "17460.00"},
                    {"= 18000.00 /  12  = 1500.00", "= 18000.00 * 3 % － 0 = 540.00"}},
        ForwardCase{"AverageAboveFirstBound",
                    "18012",
                    {"1501.00", "10 %", "105.00", "1696.20", "16315.80"},
                    {"= 18012.00 /  12  = 1501.00", "= 18012.00 * 10 % － 105 = 1696.20"}},
        ForwardCase{"AverageOnSixthBound",
                    "960000",
                    {"80000.00", "35 %", "5505.00", "330495.00", "629505.00"},
                    {"= 960000.00 /  12  = 80000.00", "= 960000.00 * 35 % － 5505 = 330495.00"}},
        ForwardCase{"AverageAboveSixthBound",
                    "960012",
                    {"80001.00", "45 %", "13505.00", "418500.40", "541511.60"},
                    {"= 960012.00 /  12  = 80001.00", "= 960012.00 * 45 % － 13505 = 418500.40"}},
        ForwardCase{"Zero", "0", {"0.00", "3 %", "0.00", "0.00", "0.00"}, {"", ""}},
        // 114599.98 × 25 % − 1005 = 27644.995 and 224795.62 × 25 % − 1005 =
        // 55193.905 lie on half a cent and round up.
        ForwardCase{"HalfCentTaxRoundsUp",
                    "114599.98",
                    {"9550.00", "25 %", "1005.00", "27645.00", "86954.98"},
                    {"= 114599.98 /  12  = 9550.00", "= 114599.98 * 25 % － 1005 = 27645.00"}},
        ForwardCase{"HalfCentTaxAfterTaxIsBonusLessTax",
                    "224795.62",
                    {"18732.97", "25 %", "1005.00", "55193.91", "169601.71"},
                    {"= 224795.62 /  12  = 18732.97", "= 224795.62 * 25 % － 1005 = 55193.91"}},
        // 30.06 / 12 = 2.505 and 0.06 / 12 = 0.005 exactly: halves round up.
        ForwardCase{"HalfCentAverageRoundsUp",
                    "30.06",
                    {"2.51", "3 %", "0.00", "0.90", "29.16"},
                    {"= 30.06 /  12  = 2.51", "= 30.06 * 3 % － 0 = 0.90"}},
        ForwardCase{"HalfCentAverageOfCents",
                    "0.06",
                    {"0.01", "3 %", "0.00", "0.00", "0.06"},
                    {"= 0.06 /  12  = 0.01", "= 0.06 * 3 % － 0 = 0.00"}},
        // 10^12 × 45 % − 13505 = 449999986495.
        ForwardCase{"LargestBonus",
                    "1e12",
                    {"83333333333.33", "45 %", "13505.00", "449999986495.00", "550000013505.00"},
                    {"= 1000000000000.00 /  12  = 83333333333.33",
                     "= 1000000000000.00 * 45 % － 13505 = 449999986495.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReverseCase {
    const char* name;
    double afterTax;
    const char* bonusText;   // written into the bonus field
    const char* bonusShown;  // the field after the forward pass read it
    const char* tax;
};

class BonusReverse : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(BonusReverse, ForwardPassGivesBackTheTypedAmount)
{
    const ReverseCase& c = GetParam();
    FakeBonusPanel panel;
    const TBonusCalc& calc = panel.calc;
    const auto text = calc.Reverse(c.afterTax);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.bonusText);
    EXPECT_EQ(Calculate(panel, *text), c.bonusShown);
    EXPECT_EQ(calc.ResultTexts().Tax, c.tax);
    EXPECT_EQ(calc.ResultTexts().IncomeTaxed, FormatAmount(c.afterTax));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BonusReverse,
    ::testing::Values(ReverseCase{"FirstBound", 17460, "18000.00", "18000", "540.00"},
                      ReverseCase{"TenPercent", 20000, "22105.56", "22105.56", "2105.56"},
                      ReverseCase{"ThirtyPercent", 400000, "567492.86", "567492.86", "167492.86"},
                      // The monthly after-tax bounds would choose 10 % and land the forward pass in 20 %.
                      ReverseCase{"MonthlyBoundsWouldMiss", 49000, "60556.25", "60556.25", "11556.25"},
                      ReverseCase{"Zero", 0, "0.00", "0", "0.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every after-tax amount in cents near each bracket's ends, and a coarse spread
// up to 10^7, comes back to the cent through the reverse and the forward pass.
TEST(BonusReverse, EveryAmountAroundTheBoundsComesBack)
{
    std::vector<double> amounts;
    for (const TTaxRow& row : IncomeSteps) {
        if (row.Bound == 0)
            continue;
        const double bonus = row.Bound * 12;
        for (const TTaxStep& step : {row.Step}) {
            const double low = bonus - (bonus * step.Rate - step.Deduct);  // after tax at the bound
            for (double centre : {low, bonus}) {
                for (int cents = -3000; cents <= 3000; ++cents)
                    amounts.push_back(std::round(centre * 100 + cents) / 100);
            }
        }
    }
    for (double a = 0.37; a < 1e7; a = a * 1.37 + 0.01)
        amounts.push_back(std::round(a * 100) / 100);

    int failures = 0;
    for (double amount : amounts) {
        if (amount < 0)
            continue;
        FakeBonusPanel panel;
        const TBonusCalc& calc = panel.calc;
        const auto text = calc.Reverse(amount);
        ASSERT_TRUE(text.has_value()) << amount;
        Calculate(panel, *text);
        if (calc.ResultTexts().IncomeTaxed != FormatAmount(amount) && ++failures < 10)
            ADD_FAILURE() << "typed " << FormatAmount(amount) << ", bonus " << *text << ", after tax "
                          << calc.ResultTexts().IncomeTaxed;
    }
    EXPECT_EQ(failures, 0);
}

TEST(BonusReverse, GivesTheSmallestOfSeveralBonuses)
{
    // 17460 is left by 18000 (3 %) and by a bonus just above 18000 in the 10 % row.
    TBonusCalc calc;
    EXPECT_EQ(*calc.Reverse(17460), "18000.00");
    EXPECT_EQ(*calc.Reverse(16315.8), "16820.41");
}

// The largest bonus a field takes is 10^12: (550000013505 − 13505) / 55 % is
// exactly that, a cent more left after tax needs 1000000000000.02.
TEST(BonusReverse, BonusBeyondTheLargestAmountIsReported)
{
    TBonusCalc calc;
    EXPECT_EQ(calc.Reverse(550000013505).value_or("none"), "1000000000000.00");
    EXPECT_FALSE(calc.Reverse(550000013505.01).has_value());
    EXPECT_FALSE(calc.Reverse(1.7976931348623157e308).has_value());
}

}  // namespace
}  // namespace quorvane
