// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus panel's actions: what each reads, clears and writes, and in which
// order, seen through recording fields.
#include "UBonusActions.h"

#include <gtest/gtest.h>

#include "FakePanels.h"

namespace quorvane {
namespace {

using Calls = std::vector<std::string>;
using test::FakeBonusPanel;
using test::FakeField;
using test::SeparatorScope;

const std::string Invalid = InvalidAmountMessage;

TEST(BonusActions, CalculateWritesResultsAndSelectsTheBonusField)
{
    FakeBonusPanel panel;
    panel.afterTaxMessage.text = "old";
    panel.income = FakeField("24000");
    EXPECT_TRUE(panel.Actions().Calculate());
    EXPECT_EQ(panel.income.calls, (Calls{"text 24000", "select", "focus"}));
    EXPECT_EQ(panel.tax.calls, (Calls{"text 2295.00"}));
    EXPECT_EQ(panel.afterTax.calls, (Calls{"text 21705.00"}));
    EXPECT_EQ(panel.average + "|" + panel.rate + "|" + panel.deduct, "2000.00|10 %|105.00");
    EXPECT_EQ(panel.lines[0], "= 24000.00 /  12  = 2000.00");
    EXPECT_EQ(panel.afterTaxMessage.text, "");
}

TEST(BonusActions, RefusedBonusClearsResultsAndKeepsTheState)
{
    FakeBonusPanel panel;
    panel.income = FakeField("24000");
    panel.Actions().Calculate();
    panel.income = FakeField("abc");
    EXPECT_FALSE(panel.Actions().Calculate());
    EXPECT_EQ(panel.incomeMessage.text, Invalid);
    EXPECT_EQ(panel.income.calls, (Calls{"select", "focus"}));
    EXPECT_EQ(panel.rate, "0.00%");
    EXPECT_EQ(panel.lines, (std::array<std::string, 2>{"", ""}));
    EXPECT_EQ(panel.tax.Text(), "2295.00");  // fields are not results to clear
    EXPECT_EQ(panel.calc.FIncome, 24000);
}

TEST(BonusActions, ResetClearsFieldsAndResultsAndFocusesTheBonusField)
{
    FakeBonusPanel panel;
    panel.incomeMessage.text = "old";
    panel.Actions().Reset();
    EXPECT_EQ(panel.income.calls, (Calls{"clear", "focus"}));
    EXPECT_EQ(panel.tax.calls, (Calls{"clear"}));
    EXPECT_EQ(panel.afterTax.calls, (Calls{"clear"}));
    EXPECT_EQ(panel.incomeMessage.text, "");
    EXPECT_EQ(panel.average + "|" + panel.rate + "|" + panel.deduct, "0.00|0.00%|0.00");
}

TEST(BonusActions, ClearedTextsFollowTheSeparator)
{
    SeparatorScope comma(",");
    FakeBonusPanel panel;
    panel.Actions().ClearResults();
    EXPECT_EQ(panel.average + "|" + panel.rate + "|" + panel.deduct, "0,00|0,00%|0,00");
}

TEST(BonusActions, ReverseWritesTheBonusAndCalculatesForward)
{
    FakeBonusPanel panel;
    panel.afterTax = FakeField("20000");
    EXPECT_TRUE(panel.Actions().Reverse());
    EXPECT_EQ(panel.income.calls, (Calls{"text 22105.56", "text 22105.56", "select", "focus"}));
    EXPECT_EQ(panel.afterTax.calls, (Calls{"text 20000", "text 20000.00"}));
}

struct OtherAnswerRow {
    const char* name;
    const char* typed;
    const char* bonus;
    const char* warning;
};

class BonusOtherAnswer : public ::testing::TestWithParam<OtherAnswerRow> {};

// The bonus found and every other one named give back the amount typed.
TEST_P(BonusOtherAnswer, NamesOnlyBonusesOfOtherBracketsThatLeaveTheAmountTyped)
{
    const OtherAnswerRow& row = GetParam();
    FakeBonusPanel panel;
    panel.afterTax = FakeField(row.typed);
    EXPECT_TRUE(panel.Actions().Reverse());
    EXPECT_EQ(panel.income.Text(), row.bonus);
    EXPECT_EQ(panel.afterTax.Text(), row.typed);
    EXPECT_EQ(panel.warning, row.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BonusOtherAnswer,
    ::testing::Values(OtherAnswerRow{"NextBracket", "86954.99", "107999.99",
                                     "税前 114599.99 元也得到同样的税后收入，但多发的部分全部用于缴税"},
                      OtherAnswerRow{"OwnBracketOnly", "464755.01", "706538.48", ""},
                      OtherAnswerRow{"AtTheBound", "17460.00", "18000",
                                     "税前 19283.33 元也得到同样的税后收入，但多发的部分全部用于缴税"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is cleared before the reverse reads: a refusal leaves the last
// results and the other message standing.
TEST(BonusActions, RefusedReverseClearsNothing)
{
    FakeBonusPanel panel;
    panel.incomeMessage.text = "old";
    panel.lines = {"line 1", "line 2"};
    panel.rate = "10 %";
    panel.afterTax = FakeField("-1");
    EXPECT_FALSE(panel.Actions().Reverse());
    EXPECT_EQ(panel.afterTaxMessage.text, Invalid);
    EXPECT_EQ(panel.incomeMessage.text, "old");
    EXPECT_EQ(panel.lines[1], "line 2");
    EXPECT_EQ(panel.rate, "10 %");
    EXPECT_EQ(panel.afterTax.calls, (Calls{"select", "focus"}));
}

// An after-tax amount whose bonus the bonus field could not take gets back
// its text as typed, after the reading wrote its 15-digit form: 6 × 10^11
// left after tax needs a bonus of about 1.09 × 10^12.
TEST(BonusActions, ReverseBeyondTheBonusFieldRestoresTheTypedText)
{
    FakeBonusPanel panel;
    panel.afterTax = FakeField(" 6e11");
    EXPECT_FALSE(panel.Actions().Reverse());
    EXPECT_EQ(panel.afterTax.calls, (Calls{"text 600000000000", "text  6e11", "select", "focus"}));
    EXPECT_EQ(panel.afterTaxMessage.text, Invalid);
    EXPECT_TRUE(panel.income.calls.empty());
}

}  // namespace
}  // namespace quorvane
