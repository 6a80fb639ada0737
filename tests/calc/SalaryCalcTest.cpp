// SPDX-License-Identifier: GPL-3.0-or-later
// The salary calculation from entry texts to display texts, as the panel runs it.
#include "USalaryCalc.h"

#include <gtest/gtest.h>

#include "FakePanels.h"

namespace quorvane {
namespace {

using test::FakeSalaryPanel;

struct Shown {
    std::string income, safe;  // entry texts after reading
    TSalaryTexts texts;
    std::array<std::string, 3> lines;
};

// Types both fields and presses Calculate on the panel's own action.
Shown Calculate(FakeSalaryPanel& panel, const std::string& incomeText, const std::string& safeText,
                const char* point = "3500")
{
    panel.income.SetText(incomeText);
    panel.safe.SetText(safeText);
    panel.point = point;
    panel.Actions().Calculate();
    EXPECT_EQ(panel.incomeMessage.text + panel.safeMessage.text, "") << incomeText << " / " << safeText;
    return {panel.income.Text(),
            panel.safe.Text(),
            {panel.taxableIncome, panel.rate, panel.deduct, panel.tax.Text(), panel.afterTax.Text()},
            panel.lines};
}

struct ForwardCase {
    const char* name;
    const char* income;
    const char* safe;
    const char* point;
    TSalaryTexts texts;
    std::array<const char*, 3> lines;
};

class SalaryForward : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(SalaryForward, ShowsEveryText)
{
    const ForwardCase& c = GetParam();
    FakeSalaryPanel panel;
    const Shown shown = Calculate(panel, c.income, c.safe, c.point);
    EXPECT_EQ(shown.texts.TaxableIncome, c.texts.TaxableIncome);
    EXPECT_EQ(shown.texts.Rate, c.texts.Rate);
    EXPECT_EQ(shown.texts.Deduct, c.texts.Deduct);
    EXPECT_EQ(shown.texts.Tax, c.texts.Tax);
    EXPECT_EQ(shown.texts.AfterTax, c.texts.AfterTax);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shown.lines[i], c.lines[i]) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SalaryForward,
    ::testing::Values(
        ForwardCase{"Taxed",
                    "10000",
                    "1000",
                    "3500",
                    {"5500.00", "20 %", "555.00", "545.00", "8455.00"},
                    {"= 10000.00 － 1000 － 3500 = 5500.00", "= 5500.00 * 20 % － 555 = 545.00",
                     "= 10000.00 － 1000 － 545.00 = 8455.00"}},
        ForwardCase{"UntaxedEmptyInsurance",
                    "3000",
                    "",
                    "3500",
                    {"0.00", "0.00%", "0.00", "0.00", "3000.00"},
                    {"= 3000.00 － 0.00 － 3500 = -500.00 (无需缴税) ", "", ""}},
        ForwardCase{"ExactlyOnThreshold",
                    "3500",
                    "",
                    "3500",
                    {"0.00", "0.00%", "0.00", "0.00", "3500.00"},
                    {"= 3500.00 － 0.00 － 3500 = 0.00 (无需缴税) ", "", ""}},
        ForwardCase{"OneCentAboveThreshold",
                    "3500.01",
                    "",
                    "3500",
                    {"0.01", "3 %", "0.00", "0.00", "3500.01"},
                    {"= 3500.01 － 0 － 3500 = 0.01", "= 0.01 * 3 % － 0 = 0.00",
                     "= 3500.01 － 0 － 0.00 = 3500.01"}},
        ForwardCase{"HigherThreshold",
                    "10000",
                    "1000",
                    "4800",
                    {"4200.00", "10 %", "105.00", "315.00", "8685.00"},
                    {"= 10000.00 － 1000 － 4800 = 4200.00", "= 4200.00 * 10 % － 105 = 315.00",
                     "= 10000.00 － 1000 － 315.00 = 8685.00"}},
        // Exactly 0 in cents, whatever the doubles of 3600.3 and 100.3 leave.
        ForwardCase{"CentsLeaveNoRemainder",
                    "3600.3",
                    "100.3",
                    "3500",
                    {"0.00", "0.00%", "0.00", "0.00", "3500.00"},
                    {"= 3600.30 － 100.30 － 3500 = 0.00 (无需缴税) ", "", ""}},
        ForwardCase{"Cents",
                    "10000.5",
                    "1000.25",
                    "3500",
                    {"5500.25", "20 %", "555.00", "545.05", "8455.20"},
                    {"= 10000.50 － 1000.25 － 3500 = 5500.25", "= 5500.25 * 20 % － 555 = 545.05",
                     "= 10000.50 － 1000.25 － 545.05 = 8455.20"}},
        ForwardCase{"InsuranceAboveSalary",
                    "3000",
                    "5000",
                    "3500",
                    {"0.00", "0.00%", "0.00", "0.00", "-2000.00"},
                    {"= 3000.00 － 5000.00 － 3500 = -5500.00 (无需缴税) ", "", ""}},
        ForwardCase{"TopBracket",
                    "85000",
                    "",
                    "3500",
                    {"81500.00", "45 %", "13505.00", "23170.00", "61830.00"},
                    {"= 85000.00 － 0 － 3500 = 81500.00", "= 81500.00 * 45 % － 13505 = 23170.00",
                     "= 85000.00 － 0 － 23170.00 = 61830.00"}},
        ForwardCase{"OnBoundStaysLower",
                    "58500",
                    "",
                    "3500",
                    {"55000.00", "30 %", "2755.00", "13745.00", "44755.00"},
                    {"= 58500.00 － 0 － 3500 = 55000.00", "= 55000.00 * 30 % － 2755 = 13745.00",
                     "= 58500.00 － 0 － 13745.00 = 44755.00"}},
        // Taxes that lie on half a cent: 12581.46 × 25 % − 1005 = 2140.365 and
        // 15599.06 × 25 % − 1005 = 2894.765 round up, and the after-tax salary
        // is the salary less the tax shown.
        ForwardCase{"HalfCentTaxRoundsUp",
                    "16081.46",
                    "",
                    "3500",
                    {"12581.46", "25 %", "1005.00", "2140.37", "13941.09"},
                    {"= 16081.46 － 0 － 3500 = 12581.46", "= 12581.46 * 25 % － 1005 = 2140.37",
                     "= 16081.46 － 0 － 2140.37 = 13941.09"}},
        ForwardCase{"HalfCentTaxHigherThreshold",
                    "20399.06",
                    "",
                    "4800",
                    {"15599.06", "25 %", "1005.00", "2894.77", "17504.29"},
                    {"= 20399.06 － 0 － 4800 = 15599.06", "= 15599.06 * 25 % － 1005 = 2894.77",
                     "= 20399.06 － 0 － 2894.77 = 17504.29"}},
        // 1000000000000 − 0.01 − 3500, × 45 % − 13505 = 449999984919.9955.
        ForwardCase{"LargestSalary",
                    "1e12",
                    "0.01",
                    "3500",
                    {"999999996499.99", "45 %", "13505.00", "449999984920.00", "550000015079.99"},
                    {"= 1000000000000.00 － 0.01 － 3500 = 999999996499.99",
                     "= 999999996499.99 * 45 % － 13505 = 449999984920.00",
                     "= 1000000000000.00 － 0.01 － 449999984920.00 = 550000015079.99"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SalaryForward, EntryFieldsShowTheNormalisedTexts)
{
    FakeSalaryPanel panel;
    const Shown shown = Calculate(panel, "10000.50", "");
    EXPECT_EQ(shown.income, "10000.5");
    EXPECT_EQ(shown.safe, "0");
}

TEST(SalaryForward, UntaxedBranchKeepsEarlierResultsInTheState)
{
    FakeSalaryPanel panel;
    Calculate(panel, "10000", "1000");
    Calculate(panel, "3000", "");
    const TSalaryCalc& calc = panel.calc;
    EXPECT_EQ(calc.FRate, 0.2);
    EXPECT_EQ(FormatAmount(calc.FTax), "545.00");
    EXPECT_EQ(calc.FTaxableIncome, -500);
}

// ---- Reverse calculations, each followed by the forward pass on its text ----

enum class From { Tax, AfterTax };

struct ReverseCase {
    const char* name;
    From from;
    double amount;
    double safe;
    const char* preTaxText;   // what the reverse writes into the pre-tax field
    const char* preTaxShown;  // the field after the forward pass read it
    const char* taxShown;
    const char* afterTaxShown;
};

class SalaryReverse : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(SalaryReverse, FindsThePreTaxSalaryAndTheForwardPassShowsTheAmount)
{
    const ReverseCase& c = GetParam();
    FakeSalaryPanel panel;
    TSalaryCalc& calc = panel.calc;
    calc.FSafe = c.safe;
    calc.TakePoint("3500");
    std::optional<std::string> text;
    if (c.from == From::Tax) {
        calc.FTax = c.amount;
        text = calc.ReverseFromTax();
    } else {
        calc.FAfterTax = c.amount;
        text = calc.ReverseFromAfterTax();
    }
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.preTaxText);

    const Shown shown = Calculate(panel, *text, FormatGeneral(c.safe));
    EXPECT_EQ(shown.income, c.preTaxShown);
    EXPECT_EQ(shown.texts.Tax, c.taxShown);
    EXPECT_EQ(shown.texts.AfterTax, c.afterTaxShown);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SalaryReverse,
    ::testing::Values(
        ReverseCase{"TaxZero", From::Tax, 0, 0, "3500", "3500", "0.00", "3500.00"},
        ReverseCase{"TaxOnFirstBound", From::Tax, 45, 0, "5000", "5000", "45.00", "4955.00"},
        ReverseCase{"TaxAboveFirstBound", From::Tax, 45.01, 0, "5000.1", "5000.1", "45.01", "4955.09"},
        ReverseCase{"TaxOne", From::Tax, 1, 0, "3533.33333333333", "3533.33", "1.00", "3532.33"},
        ReverseCase{"TaxWithInsurance", From::Tax, 545, 1000, "10000", "10000", "545.00", "8455.00"},
        ReverseCase{"AfterTaxWithInsurance", From::AfterTax, 8455, 1000, "10000", "10000", "545.00",
                    "8455.00"},
        ReverseCase{"AfterTaxCents", From::AfterTax, 5000.01, 0, "5050.01111111111", "5050.01", "50.00",
                    "5000.01"},
        ReverseCase{"AfterTaxOnThreshold", From::AfterTax, 3500, 0, "3500", "3500", "0.00", "3500.00"},
        ReverseCase{"AfterTaxBelowThreshold", From::AfterTax, 3000, 500, "3500", "3500", "0.00", "3000.00"},
        ReverseCase{"AfterTaxOnFifthBound", From::AfterTax, 44755, 0, "58500", "58500", "13745.00",
                    "44755.00"},
        ReverseCase{"AfterTaxAboveFourthBound", From::AfterTax, 30755.01, 0, "38500.0142857143", "38500.01",
                    "7745.00", "30755.01"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cent above the amounts whose salary is exactly 10^12, the largest a field
// takes: (449999984920 + 13505) / 45 % + 3500 and (550000015080 − 3500 −
// 13505) / 55 % + 3500 are 10^12.
TEST(SalaryReverse, SalaryBeyondTheLargestAmountIsReportedAndChangesNothing)
{
    struct Case {
        From from;
        double amount;
    };
    for (Case c : {Case{From::Tax, 449999984920.01}, Case{From::Tax, 1.7976931348623157e308},
                   Case{From::AfterTax, 550000015080.01}, Case{From::AfterTax, 1.7976931348623157e308}}) {
        TSalaryCalc calc;
        calc.TakePoint("3500");
        calc.FIncome = 123;
        calc.FTaxableIncome = 45;
        std::optional<std::string> text;
        if (c.from == From::Tax) {
            calc.FTax = c.amount;
            text = calc.ReverseFromTax();
        } else {
            calc.FAfterTax = c.amount;
            text = calc.ReverseFromAfterTax();
        }
        EXPECT_FALSE(text.has_value()) << c.amount;
        EXPECT_EQ(calc.FIncome, 123);
        EXPECT_EQ(calc.FTaxableIncome, 45);
        EXPECT_EQ(calc.FRate, 0);
    }
}

TEST(SalaryReverse, TheLargestSalaryStillReverses)
{
    TSalaryCalc calc;
    calc.TakePoint("3500");
    calc.FTax = 449999984920;
    EXPECT_EQ(calc.ReverseFromTax().value_or("none"), "1000000000000");
    calc.FAfterTax = 550000015080;
    EXPECT_EQ(calc.ReverseFromAfterTax().value_or("none"), "1000000000000");
}

}  // namespace
}  // namespace quorvane
