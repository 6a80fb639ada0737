// SPDX-License-Identifier: GPL-3.0-or-later
// The salary panel's actions: what each reads, clears and writes, and in which
// order, seen through recording fields. The numbers themselves are the
// calculation's (SalaryCalcTest); here the wiring of one press.
#include "USalaryActions.h"

#include <gtest/gtest.h>

#include "FakePanels.h"

namespace quorvane {
namespace {

using Calls = std::vector<std::string>;
using test::FakeSalaryPanel;
using test::SeparatorScope;

const std::string Invalid = InvalidAmountMessage;

// A panel with messages and lines standing from an earlier press.
void Dirty(FakeSalaryPanel& panel)
{
    for (test::FakeLabel* message :
         {&panel.incomeMessage, &panel.safeMessage, &panel.taxMessage, &panel.afterTaxMessage})
        message->text = "old";
    panel.lines = {"old", "old", "old"};
    panel.taxableIncome = panel.rate = panel.deduct = "old";
}

TEST(SalaryActions, CalculateReadsBothFieldsWritesResultsAndSelectsThePreTaxField)
{
    FakeSalaryPanel panel;
    Dirty(panel);
    panel.income = test::FakeField("10000.0");
    panel.safe = test::FakeField("1000");
    EXPECT_TRUE(panel.Actions().Calculate());
    EXPECT_EQ(panel.income.calls, (Calls{"text 10000", "select", "focus"}));
    EXPECT_EQ(panel.safe.calls, (Calls{"text 1000"}));
    EXPECT_EQ(panel.tax.calls, (Calls{"text 545.00"}));
    EXPECT_EQ(panel.afterTax.calls, (Calls{"text 8455.00"}));
    EXPECT_EQ(panel.taxableIncome + "|" + panel.rate + "|" + panel.deduct, "5500.00|20 %|555.00");
    EXPECT_EQ(panel.lines[1], "= 5500.00 * 20 % － 555 = 545.00");
    EXPECT_EQ(panel.incomeMessage.text + panel.safeMessage.text + panel.taxMessage.text +
                  panel.afterTaxMessage.text,
              "");
}

TEST(SalaryActions, UntaxedCalculateLeavesTheFocusAndReportsNoTax)
{
    FakeSalaryPanel panel;
    panel.income = test::FakeField("3000");
    EXPECT_FALSE(panel.Actions().Calculate());
    EXPECT_EQ(panel.income.calls, (Calls{"text 3000"}));
    EXPECT_EQ(panel.afterTax.Text(), "3000.00");
}

TEST(SalaryActions, FailedReadingStopsAfterClearingAndMarksTheFirstBadField)
{
    struct Case {
        const char* name;
        const char* income;
        const char* safe;
        const char* incomeMessage;
        const char* safeMessage;
    };
    for (Case c : {Case{"empty pre-tax", "", "x", InvalidAmountMessage, ""},
                   Case{"bad insurance", "10000", "x", "", InvalidAmountMessage}}) {
        FakeSalaryPanel panel;
        Dirty(panel);
        panel.income = test::FakeField(c.income);
        panel.safe = test::FakeField(c.safe);
        EXPECT_FALSE(panel.Actions().Calculate()) << c.name;
        EXPECT_EQ(panel.incomeMessage.text, c.incomeMessage) << c.name;
        EXPECT_EQ(panel.safeMessage.text, c.safeMessage) << c.name;
        EXPECT_EQ(panel.taxMessage.text + panel.afterTaxMessage.text, "") << c.name;
        EXPECT_EQ(panel.lines, (std::array<std::string, 3>{"", "", ""})) << c.name;
        EXPECT_EQ(panel.rate, "0.00%") << c.name;
        EXPECT_TRUE(panel.tax.calls.empty() && panel.afterTax.calls.empty()) << c.name;
    }
}

// An action stops at the first field that fails: the field it would read next
// is neither checked, rewritten nor marked, and its amount in the state stays,
// whether its text would have been rewritten or refused.
TEST(SalaryActions, ReadingStopsAtTheFirstFieldThatFails)
{
    using test::FakeField;
    using test::FakeLabel;
    struct Case {
        const char* name;
        bool (TSalaryActions::*action)();
        const char* firstText;
        FakeField FakeSalaryPanel::*first;
        FakeLabel FakeSalaryPanel::*firstMessage;
        FakeField FakeSalaryPanel::*second;
        FakeLabel FakeSalaryPanel::*secondMessage;
        double TSalaryCalc::*secondAmount;
    };
    // clang-format off
    const Case cases[] = {
        {"calculate, empty pre-tax", &TSalaryActions::Calculate, "",
         &FakeSalaryPanel::income, &FakeSalaryPanel::incomeMessage,
         &FakeSalaryPanel::safe, &FakeSalaryPanel::safeMessage, &TSalaryCalc::FSafe},
        {"from a tax, negative insurance", &TSalaryActions::ReverseFromTax, "-1",
         &FakeSalaryPanel::safe, &FakeSalaryPanel::safeMessage,
         &FakeSalaryPanel::tax, &FakeSalaryPanel::taxMessage, &TSalaryCalc::FTax},
        {"from an after-tax salary, bad amount", &TSalaryActions::ReverseFromAfterTax, "x",
         &FakeSalaryPanel::afterTax, &FakeSalaryPanel::afterTaxMessage,
         &FakeSalaryPanel::safe, &FakeSalaryPanel::safeMessage, &TSalaryCalc::FSafe},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const char* secondText : {"0007.10", "bad"}) {
            const std::string name = std::string(c.name) + ", then \"" + secondText + "\"";
            FakeSalaryPanel panel;
            panel.*c.first = FakeField(c.firstText);
            panel.*c.second = FakeField(secondText);
            panel.calc.*c.secondAmount = 42;
            EXPECT_FALSE((panel.Actions().*c.action)()) << name;
            EXPECT_EQ((panel.*c.firstMessage).text, Invalid) << name;
            EXPECT_EQ((panel.*c.first).calls, (Calls{"select", "focus"})) << name;
            EXPECT_TRUE((panel.*c.second).calls.empty()) << name;
            EXPECT_EQ((panel.*c.second).Text(), secondText) << name;
            EXPECT_EQ((panel.*c.secondMessage).text, "") << name;
            EXPECT_EQ(panel.calc.*c.secondAmount, 42) << name;
        }
    }
}

TEST(SalaryActions, ResetClearsFieldsThresholdAndResultsAndFocusesThePreTaxField)
{
    FakeSalaryPanel panel("4800");
    Dirty(panel);
    panel.calc.FIncome = 123;
    panel.Actions().Reset();
    for (test::FakeField* field : {&panel.safe, &panel.tax, &panel.afterTax})
        EXPECT_EQ(field->calls, (Calls{"clear"}));
    EXPECT_EQ(panel.income.calls, (Calls{"clear", "focus"}));
    EXPECT_EQ(panel.point, "3500");
    EXPECT_EQ(panel.taxableIncome + "|" + panel.rate + "|" + panel.deduct, "0.00|0.00%|0.00");
    EXPECT_EQ(panel.incomeMessage.text, "");
    EXPECT_EQ(panel.calc.FIncome, 123);  // the state stays
}

TEST(SalaryActions, ClearedTextsFollowTheSeparator)
{
    SeparatorScope comma(",");
    FakeSalaryPanel panel;
    panel.Actions().ClearResults();
    EXPECT_EQ(panel.taxableIncome + "|" + panel.rate + "|" + panel.deduct, "0,00|0,00%|0,00");
}

// The reverse from a tax reads the insurance first, the reverse from an
// after-tax salary reads its amount first: with both fields bad, the first
// one read carries the message.
TEST(SalaryActions, EachReverseReadsItsFieldsInItsOwnOrder)
{
    FakeSalaryPanel fromTax;
    fromTax.safe = test::FakeField("x");
    fromTax.tax = test::FakeField("y");
    EXPECT_FALSE(fromTax.Actions().ReverseFromTax());
    EXPECT_EQ(fromTax.safeMessage.text, Invalid);
    EXPECT_EQ(fromTax.taxMessage.text, "");

    FakeSalaryPanel fromAfterTax;
    fromAfterTax.safe = test::FakeField("x");
    fromAfterTax.afterTax = test::FakeField("y");
    EXPECT_FALSE(fromAfterTax.Actions().ReverseFromAfterTax());
    EXPECT_EQ(fromAfterTax.afterTaxMessage.text, Invalid);
    EXPECT_EQ(fromAfterTax.safeMessage.text, "");
}

TEST(SalaryActions, ReverseWritesThePreTaxTextAndCalculatesForward)
{
    FakeSalaryPanel panel;
    panel.safe = test::FakeField("1000");
    panel.afterTax = test::FakeField("8455");
    EXPECT_TRUE(panel.Actions().ReverseFromAfterTax());
    EXPECT_EQ(panel.income.calls, (Calls{"text 10000", "text 10000", "select", "focus"}));
    EXPECT_EQ(panel.afterTax.calls, (Calls{"text 8455", "text 8455.00"}));
    EXPECT_EQ(panel.safe.calls, (Calls{"text 1000", "text 1000"}));
    EXPECT_EQ(panel.tax.Text(), "545.00");
}

TEST(SalaryActions, ReverseBeyondAFieldIsRefusedOnItsInput)
{
    FakeSalaryPanel fromTax;
    fromTax.tax = test::FakeField("4.5e11");
    EXPECT_FALSE(fromTax.Actions().ReverseFromTax());
    EXPECT_EQ(fromTax.tax.calls, (Calls{"text 450000000000", "select", "focus"}));
    EXPECT_EQ(fromTax.taxMessage.text, Invalid);
    EXPECT_TRUE(fromTax.income.calls.empty());

    FakeSalaryPanel fromAfterTax;
    fromAfterTax.afterTax = test::FakeField("6e11");
    EXPECT_FALSE(fromAfterTax.Actions().ReverseFromAfterTax());
    EXPECT_EQ(fromAfterTax.afterTax.calls, (Calls{"text 600000000000", "select", "focus"}));
    EXPECT_EQ(fromAfterTax.afterTaxMessage.text, Invalid);
}

}  // namespace
}  // namespace quorvane
