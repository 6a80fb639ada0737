// SPDX-License-Identifier: GPL-3.0-or-later
// The comprehensive-income panel's actions seen through recording fields:
// what a press reads, rewrites, refuses and shows, the month edits of the
// schedule window, and the texts of years worked by hand with the published
// tables (annual: 36 000 3 % / 0, 144 000 10 % / 2 520, 300 000 20 % / 16 920;
// monthly-converted: 3 000 3 % / 0, 12 000 10 % / 210).
#include "UYearPlanActions.h"

#include <gtest/gtest.h>

#include "FakePanels.h"

namespace quorvane {
namespace {

using Calls = std::vector<std::string>;
using test::FakeField;
using test::FakeYearPlanPanel;
using test::SeparatorScope;

const std::string Invalid = InvalidAmountMessage;

constexpr TMoney Yuan(TMoney yuan)
{
    return yuan * 100;
}

// The fields' texts in panel order: income, insurance, special, other, bonus.
using Entries = std::array<const char*, 5>;

void Type(FakeYearPlanPanel& panel, const Entries& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        *panel.Fields()[i] = FakeField(texts[i]);
}

// 12 × 10 000 with 2 000 insurance and a bonus of 36 000 in 2024.
const Entries WorkedYear = {"10000", "2000", "", "", "36000"};

TEST(YearPlanActions, WorkedYearShowsEveryTextAndSelectsTheSalary)
{
    FakeYearPlanPanel panel;
    panel.incomeMessage.text = "old";
    panel.ruleMessage = "old";
    Type(panel, {"0010000.00", " 2000 ", "", "0", "36000.50"});
    EXPECT_TRUE(panel.Actions().Calculate());
    EXPECT_EQ(panel.income.calls, (Calls{"text 10000", "select", "focus"}));
    EXPECT_EQ(panel.safe.calls, (Calls{"text 2000"}));
    EXPECT_EQ(panel.special.calls, (Calls{"text 0"}));
    EXPECT_EQ(panel.other.calls, (Calls{"text 0"}));
    EXPECT_EQ(panel.bonus.calls, (Calls{"text 36000.5"}));
    EXPECT_EQ(panel.incomeMessage.text, "");
    EXPECT_EQ(panel.ruleMessage, "");
    EXPECT_TRUE(panel.Actions().HasResult());

    Type(panel, WorkedYear);
    ASSERT_TRUE(panel.Actions().Calculate());
    const TYearPlanTexts& t = panel.texts;
    // 3 000 a month taxable, 90.00 a month; the year 36 000 -> 1 080.00.
    EXPECT_EQ(t.WageTax, "1080.00");
    EXPECT_EQ(t.FirstMonthTax, "90.00");
    EXPECT_EQ(t.LastMonthTax, "90.00");
    EXPECT_EQ(t.MonthsNote, "");
    // 36 000 / 12 = 3 000: 3 %, 1 080.00 alone; combined 72 000 × 10 % − 2 520 = 4 680.00, 3 600.00 more.
    EXPECT_EQ(t.BonusSeparate, "1080.00");
    EXPECT_EQ(t.BonusCombined, "3600.00");
    EXPECT_EQ(t.BonusChoice, "单独计税更少");
    // Below a bonus of 36 000 the wages climb to 10 %, above it the bonus does.
    EXPECT_EQ(t.BestSplit, "年终奖为 36000.00 元时全年税额最少：2160.00 元");
    EXPECT_EQ(t.Settlement, "无需退补");
    EXPECT_EQ(t.DeadZone, "");
    EXPECT_EQ(t.EditsNote, "");
    const TPlanInput& input = panel.Actions().Input();
    EXPECT_EQ(input.Year, 2024);
    ASSERT_EQ(input.Months.size(), 12u);
    EXPECT_EQ(input.Months[11].Month, 12);
    EXPECT_EQ(input.Months[11].Pay.Insurance, Yuan(2000));
    EXPECT_EQ(panel.Actions().Result().Settlement.TaxDue, Yuan(2160));
}

TEST(YearPlanActions, WorkedYearExplainsEachStep)
{
    FakeYearPlanPanel panel;
    Type(panel, WorkedYear);
    ASSERT_TRUE(panel.Actions().Calculate());
    const std::vector<TExplanation> expected = {
        {"全年应纳税所得额 = 全年工资 － 60000 － 全年扣除", "= 120000.00 － 60000 － 24000.00 = 36000.00"},
        {"工资部分税额 = 应纳税所得额 × 税率 － 速算扣除数", "= 36000.00 * 3 % － 0 = 1080.00"},
        {"年终奖单独计税 = 年终奖 × 税率 － 月度速算扣除数", "= 36000.00 * 3 % － 0 = 1080.00"},
        {"应补（退）税额 = 工资部分税额 + 年终奖单独计税 － 已预扣", "= 1080.00 + 1080.00 － 2160.00 = 0.00"},
    };
    ASSERT_EQ(panel.texts.Explanations.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(panel.texts.Explanations[i].Caption, expected[i].Caption) << i;
        EXPECT_EQ(panel.texts.Explanations[i].Line, expected[i].Line) << i;
    }
}

// A year as typed and chosen, with what the panel shows of it, worked by hand.
struct YearRow {
    const char* name;
    int year;
    int hireMonth;
    TBasicRule rule;
    Entries entries;
    const char* wageTax;
    const char* firstMonth;
    const char* lastMonth;
    const char* monthsNote;
    const char* separate;
    const char* combined;
    const char* choice;
    const char* bestSplit;
    const char* settlement;
    const char* deadZone;
    std::vector<std::string> lines;
};

const YearRow YearRows[] = {
    // 15 000 a month taxable: 450.00 in January; the year 180 000 × 20 % − 16 920 = 19 080.00,
    // December 19 080 − (165 000 × 20 % − 16 920) = 3 000.00. As a bonus, 36 000 keeps both
    // parts low: 144 000 × 10 % − 2 520 + 1 080 = 12 960.00.
    {"BracketsClimbThroughTheYear",
     2024,
     1,
     TBasicRule::Standard,
     {"20000", "", "", "", ""},
     "19080.00",
     "450.00",
     "3000.00",
     "各月预扣不同：累计所得升入更高税率，后面月份预扣更多",
     "0.00",
     "0.00",
     "",
     "年终奖为 36000.00 元时全年税额最少：12960.00 元",
     "无需退补",
     "",
     {"= 240000.00 － 60000 － 0.00 = 180000.00", "= 180000.00 * 20 % － 16920 = 19080.00",
      "= 19080.00 － 19080.00 = 0.00"}},
    // 38 000 / 12 = 3 166.67: 10 % less 210 = 3 590.00, keeping 34 410.00 against 34 920.00 at
    // 36 000; combined 74 000 × 10 % − 2 520 − 1 080 = 3 800.00 more.
    {"BonusInTheFirstDeadZone",
     2024,
     1,
     TBasicRule::Standard,
     {"10000", "2000", "", "", "38000"},
     "1080.00",
     "90.00",
     "90.00",
     "",
     "3590.00",
     "3800.00",
     "单独计税更少",
     "年终奖为 36000.00 元时全年税额最少：2360.00 元",
     "无需退补",
     "注意：奖金处于无效区间（36000.00 至 38566.67 之间），发 36000.00 元时税后反而多 510.00 元",
     {"= 120000.00 － 60000 － 24000.00 = 36000.00", "= 36000.00 * 3 % － 0 = 1080.00",
      "= 38000.00 * 10 % － 210 = 3590.00", "= 1080.00 + 3590.00 － 4670.00 = 0.00"}},
    // July to December at 5 000 a month taxable withhold 150.00 each; the year's 60 000 of
    // pay is all deducted at the settlement.
    {"JoinedInJulyGetsARefund",
     2024,
     7,
     TBasicRule::Standard,
     {"10000", "", "", "", ""},
     "900.00",
     "150.00",
     "150.00",
     "",
     "0.00",
     "0.00",
     "",
     "年终奖为 0.00 元时全年税额最少：0.00 元",
     "应退税 900.00",
     "",
     {"= 60000.00 － 60000 － 0.00 = 0.00", "= 0.00 － 900.00 = -900.00"}},
    // March to December at 4 000 leave 20 000 of deductions unused: combined the bonus pays
    // 10 000 × 3 % = 300.00, alone 30 000 × 3 % = 900.00, withheld and 600.00 refunded.
    {"CombinedCostsLess",
     2024,
     3,
     TBasicRule::Standard,
     {"4000", "", "", "", "30000"},
     "0.00",
     "0.00",
     "0.00",
     "",
     "900.00",
     "300.00",
     "并入综合所得更少",
     "年终奖在 0.00 至 10000.00 元之间时全年税额最少：300.00 元",
     "应退税 600.00",
     "",
     {"= 40000.00 － 60000 － 0.00 = -20000.00", "= -20000.00 + 30000.00 = 10000.00",
      "= 10000.00 * 3 % － 0 = 300.00", "= 300.00 － 900.00 = -600.00"}},
    {"SameEitherWay",
     2024,
     1,
     TBasicRule::Standard,
     {"5000", "", "", "", "30000"},
     "0.00",
     "0.00",
     "0.00",
     "",
     "900.00",
     "900.00",
     "两种方式税额相同",
     "年终奖在 0.00 至 30000.00 元之间时全年税额最少：900.00 元",
     "无需退补",
     "",
     {"= 60000.00 － 60000 － 0.00 = 0.00", "= 30000.00 * 3 % － 0 = 900.00",
      "= 0.00 + 900.00 － 900.00 = 0.00"}},
    // 60 000 deducted from January: nothing is withheld until November's 66 000 of taxable pay.
    {"LowIncomeWithholdsLate",
     2024,
     1,
     TBasicRule::LowIncome,
     {"8000", "2000", "", "", ""},
     "360.00",
     "0.00",
     "180.00",
     "各月预扣不同：累计所得超过累计减除费用后才开始预扣",
     "0.00",
     "0.00",
     "",
     "年终奖在 0.00 至 12000.00 元之间时全年税额最少：360.00 元",
     "无需退补",
     "",
     {"= 96000.00 － 60000 － 24000.00 = 12000.00", "= 12000.00 * 3 % － 0 = 360.00",
      "= 360.00 － 360.00 = 0.00"}},
    // 4 000 a month taxable: 120.00 to September, then 10 % (48 000 × 10 % − 2 520 = 2 280.00).
    {"EveryDeductionUsed",
     2024,
     1,
     TBasicRule::Standard,
     {"15000", "2000", "3000", "1000", ""},
     "2280.00",
     "120.00",
     "400.00",
     "各月预扣不同：累计所得升入更高税率，后面月份预扣更多",
     "0.00",
     "0.00",
     "",
     "年终奖在 12000.00 至 36000.00 元之间时全年税额最少：1440.00 元",
     "无需退补",
     "",
     {"= 180000.00 － 60000 － 72000.00 = 48000.00", "= 48000.00 * 10 % － 2520 = 2280.00",
      "= 2280.00 － 2280.00 = 0.00"}},
    // The list ends with 2027; after it the bonus is paid with December's wages: December
    // withholds 72 000 × 10 % − 2 520 − 11 × 90 = 3 690.00.
    {"After2027TheBonusIsCombined",
     2028,
     1,
     TBasicRule::Standard,
     {"10000", "2000", "", "", "36000"},
     "4680.00",
     "90.00",
     "3690.00",
     "各月预扣不同：末月含年终奖，2027年后随当月工资预扣",
     "不适用",
     "3600.00",
     "2027年后年终奖只能并入综合所得",
     "2027年后年终奖并入综合所得，全年税额：4680.00 元",
     "无需退补",
     "",
     {"= 120000.00 － 60000 － 24000.00 = 36000.00", "= 36000.00 + 36000.00 = 72000.00",
      "= 72000.00 * 10 % － 2520 = 4680.00", "= 4680.00 － 4680.00 = 0.00"}},
};

class YearTexts : public ::testing::TestWithParam<YearRow> {};

TEST_P(YearTexts, AsWorkedByHand)
{
    const YearRow& row = GetParam();
    FakeYearPlanPanel panel;
    panel.year = row.year;
    panel.hireMonth = row.hireMonth;
    panel.rule = row.rule;
    Type(panel, row.entries);
    ASSERT_TRUE(panel.Actions().Calculate());
    const TYearPlanTexts& t = panel.texts;
    EXPECT_EQ(t.WageTax, row.wageTax);
    EXPECT_EQ(t.FirstMonthTax, row.firstMonth);
    EXPECT_EQ(t.LastMonthTax, row.lastMonth);
    EXPECT_EQ(t.MonthsNote, row.monthsNote);
    EXPECT_EQ(t.BonusSeparate, row.separate);
    EXPECT_EQ(t.BonusCombined, row.combined);
    EXPECT_EQ(t.BonusChoice, row.choice);
    EXPECT_EQ(t.BestSplit, row.bestSplit);
    EXPECT_EQ(t.Settlement, row.settlement);
    EXPECT_EQ(t.DeadZone, row.deadZone);
    std::vector<std::string> lines;
    for (const TExplanation& explanation : t.Explanations)
        lines.push_back(explanation.Line);
    EXPECT_EQ(lines, row.lines);
}

INSTANTIATE_TEST_SUITE_P(Rows, YearTexts, ::testing::ValuesIn(YearRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The panel never meets a balance to pay (its withholding deducts what the
// settlement deducts), but the texts say it as the core decides it.
TEST(YearPlanTexts, BalancesToPayAndExempt)
{
    TPlanInput input;
    input.Year = 2024;
    input.Months.push_back({1, {Yuan(10000), 0, 0, 0, 0}});
    TPlanResult result = ComputePlan(input);
    // 400.00 due is exempt, a cent more is not; on a small income any balance is exempt.
    result.Settlement = Settle(2024, 50000, 10000, Yuan(200000));
    EXPECT_EQ(PlanTexts(input, result, {}).Settlement, "免予补税（应补 400.00）");
    result.Settlement = Settle(2024, 50001, 10000, Yuan(200000));
    EXPECT_EQ(PlanTexts(input, result, {}).Settlement, "应补税 400.01");
    result.Settlement = Settle(2024, 90000, 10000, Yuan(100000));
    EXPECT_EQ(PlanTexts(input, result, {}).Settlement, "免予补税（应补 800.00）");
    result.Settlement = Settle(2028, 20000, 10000, Yuan(100000));
    EXPECT_EQ(PlanTexts(input, result, {}).Settlement, "应补税 100.00");
}

TEST(YearPlanTexts, MonthListsNameRunsAsRanges)
{
    EXPECT_EQ(MonthList({7}), "7月");
    EXPECT_EQ(MonthList({7, 8}), "7月、8月");
    EXPECT_EQ(MonthList({1, 2, 3, 5}), "1月至3月、5月");
    EXPECT_EQ(MonthList({1, 3, 4, 5, 6, 9, 10, 12}), "1月、3月至6月、9月、10月、12月");
    EXPECT_EQ(MonthList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "1月至12月");
}

TEST(YearPlanActions, CommaSeparatorInFieldsTextsAndLines)
{
    SeparatorScope comma(",");
    FakeYearPlanPanel panel;
    Type(panel, {"10000,50", "2000", "", "", "36000"});
    ASSERT_TRUE(panel.Actions().Calculate());
    EXPECT_EQ(panel.income.Text(), "10000,5");
    EXPECT_EQ(panel.texts.FirstMonthTax, "90,02");  // 3 000.50 × 3 % = 90.015
    EXPECT_EQ(panel.texts.BestSplit, "年终奖为 36000,00 元时全年税额最少：2160,60 元");
    EXPECT_EQ(panel.texts.Explanations[0].Line, "= 120006,00 － 60000 － 24000,00 = 36006,00");
    EXPECT_EQ(ClearedPlanTexts().WageTax, "0,00");

    // A full stop is no decimal separator here.
    Type(panel, {"10000", "2000.5", "x", "", ""});
    EXPECT_FALSE(panel.Actions().Calculate());
    EXPECT_EQ(panel.safeMessage.text, Invalid);
    EXPECT_EQ(panel.specialMessage.text, "");
}

// The last calculation, then a press with a refused field: only the message
// and the marked field change. Every field after it holds a bad text too.
struct RefusalRow {
    const char* name;
    std::size_t refused;
    const char* text;
};

// clang-format off
const RefusalRow RefusalRows[] = {
    {"EmptySalary",                0, ""},
    {"BlankSalary",                0, "   "},
    {"NegativeInsurance",          1, "-1"},
    {"SpecialWithThreeDecimals",   2, "1.005"},
    {"OtherWithAnExponent",        3, "1e3"},
    {"BonusAboveTheLargest",       4, "1000000000000.01"},
    {"BonusWithACommaSeparator",   4, "36000,5"},
};
// clang-format on

class Refusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(Refusal, MarksTheFirstBadFieldAndChangesNothingElse)
{
    const RefusalRow& row = GetParam();
    FakeYearPlanPanel panel;
    Type(panel, WorkedYear);
    ASSERT_TRUE(panel.Actions().Calculate());
    const TYearPlanTexts shown = panel.texts;
    const int showings = panel.showings;

    Entries entries = {"10000.50", "2000.00", "0300", "0", "36000"};
    const char* const rewritten[] = {"text 10000.5", "text 2000", "text 300", "text 0", "text 36000"};
    entries[row.refused] = row.text;
    for (std::size_t later = row.refused + 1; later < entries.size(); ++later)
        entries[later] = "x";
    Type(panel, entries);
    panel.year = 2025;
    EXPECT_FALSE(panel.Actions().Calculate());

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Calls expected = i < row.refused    ? Calls{rewritten[i]}
                               : i == row.refused ? Calls{"select", "focus"}
                                                  : Calls{};
        EXPECT_EQ(panel.Fields()[i]->calls, expected) << i;
        EXPECT_EQ(panel.Messages()[i]->text, i == row.refused ? Invalid : "") << i;
    }
    EXPECT_EQ(panel.showings, showings);
    EXPECT_EQ(panel.texts.WageTax, shown.WageTax);
    EXPECT_TRUE(panel.Actions().HasResult());
    EXPECT_EQ(panel.Actions().Input().Year, 2024);
    EXPECT_EQ(panel.Actions().Result().WageTax, Yuan(1080));
}

INSTANTIATE_TEST_SUITE_P(Rows, Refusal, ::testing::ValuesIn(RefusalRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(YearPlanActions, RuleNotInForceIsToldBesideTheList)
{
    struct Case {
        int year;
        TBasicRule rule;
        const char* message;
    };
    for (Case c : {Case{2020, TBasicRule::LowIncome, "2020年不适用此项"},
                   Case{2019, TBasicRule::FirstJob, "2019年不适用此项"}}) {
        FakeYearPlanPanel panel;
        Type(panel, WorkedYear);
        ASSERT_TRUE(panel.Actions().Calculate());
        const int showings = panel.showings;
        panel.year = c.year;
        panel.rule = c.rule;
        Type(panel, {"10000.50", "2000", "", "", "36000"});
        EXPECT_FALSE(panel.Actions().Calculate()) << c.message;
        EXPECT_EQ(panel.ruleMessage, c.message);
        EXPECT_EQ(panel.ruleFocuses, 1);
        EXPECT_EQ(panel.showings, showings) << c.message;
        EXPECT_EQ(panel.texts.WageTax, "1080.00");
        // The amounts were read: they stand rewritten, and the salary keeps the focus it had.
        EXPECT_EQ(panel.income.calls, (Calls{"text 10000.5"}));
        // A rule in force computes again and blanks the message.
        panel.rule = TBasicRule::Standard;
        EXPECT_TRUE(panel.Actions().Calculate());
        EXPECT_EQ(panel.ruleMessage, "");
    }
    // Both are in force a year later: first job from 2020, low income from 2021.
    FakeYearPlanPanel panel;
    Type(panel, WorkedYear);
    panel.year = 2021;
    panel.rule = TBasicRule::LowIncome;
    EXPECT_TRUE(panel.Actions().Calculate());
    panel.year = 2020;
    panel.rule = TBasicRule::FirstJob;
    EXPECT_TRUE(panel.Actions().Calculate());
}

TEST(YearPlanActions, ResetEmptiesFieldsChoosesDefaultsAndForgetsEdits)
{
    FakeYearPlanPanel panel;
    Type(panel, WorkedYear);
    ASSERT_TRUE(panel.Actions().Calculate());
    TPlanInput edited = panel.Actions().Input();
    edited.Months[6].Pay.Salary = Yuan(12000);
    ASSERT_TRUE(panel.Actions().ApplyScheduleEdits(edited));
    panel.year = 2021;
    panel.hireMonth = 5;
    panel.rule = TBasicRule::LowIncome;
    panel.bonusMessage.text = "old";
    panel.ruleMessage = "old";
    for (FakeField* field : panel.Fields())
        field->calls.clear();

    panel.Actions().Reset();
    EXPECT_EQ(panel.income.calls, (Calls{"clear", "focus"}));
    for (FakeField* field : {&panel.safe, &panel.special, &panel.other, &panel.bonus})
        EXPECT_EQ(field->calls, (Calls{"clear"}));
    EXPECT_EQ(panel.year, 2024);
    EXPECT_EQ(panel.hireMonth, 1);
    EXPECT_EQ(panel.rule, TBasicRule::Standard);
    EXPECT_EQ(panel.bonusMessage.text, "");
    EXPECT_EQ(panel.ruleMessage, "");
    EXPECT_EQ(panel.texts.WageTax, "0.00");
    EXPECT_EQ(panel.texts.BonusCombined, "0.00");
    EXPECT_EQ(panel.texts.Settlement, "");
    EXPECT_TRUE(panel.texts.Explanations.empty());
    EXPECT_FALSE(panel.Actions().HasResult());
    EXPECT_FALSE(panel.Actions().ApplyScheduleEdits(edited));

    Type(panel, WorkedYear);
    ASSERT_TRUE(panel.Actions().Calculate());
    EXPECT_EQ(panel.texts.EditsNote, "");
    EXPECT_EQ(panel.Actions().Input().Months[6].Pay.Salary, Yuan(10000));
}

TEST(YearPlanActions, ClearResultsLeavesFieldsAndEndsTheResult)
{
    FakeYearPlanPanel panel;
    Type(panel, WorkedYear);
    ASSERT_TRUE(panel.Actions().Calculate());
    panel.safe.calls.clear();
    panel.Actions().ClearResults();
    EXPECT_FALSE(panel.Actions().HasResult());
    EXPECT_EQ(panel.texts.FirstMonthTax, "0.00");
    EXPECT_EQ(panel.texts.BestSplit, "");
    EXPECT_TRUE(panel.safe.calls.empty());
}

TEST(YearPlanTexts, DefaultYearStaysInTheList)
{
    EXPECT_EQ(DefaultPanelYear(2018), 2019);
    EXPECT_EQ(DefaultPanelYear(2025), 2025);
    EXPECT_EQ(DefaultPanelYear(2027), 2027);
    EXPECT_EQ(DefaultPanelYear(2031), 2027);
}

// The schedule window's plan with July's salary and August's insurance changed.
TPlanInput EditedInJulyAndAugust(const TPlanInput& shown)
{
    TPlanInput edited = shown;
    for (TPaidMonth& month : edited.Months) {
        if (month.Month == 7)
            month.Pay.Salary = Yuan(12000);
        if (month.Month == 8)
            month.Pay.Insurance = Yuan(3000);
    }
    return edited;
}

// What the year is with the fields alike in every month but the edited ones.
TPlanInput Expected(int hireMonth, TMoney salary, TMoney julySalary)
{
    TPlanInput input;
    input.Year = 2024;
    input.HireMonth = hireMonth;
    input.Bonus = Yuan(36000);
    for (int month = hireMonth; month <= 12; ++month)
        input.Months.push_back(
            {month, {month == 7 ? julySalary : salary, 0, month == 8 ? Yuan(3000) : Yuan(2000), 0, 0}});
    return input;
}

TEST(YearPlanActions, MonthEditsStayAcrossCalculationsUntilReset)
{
    FakeYearPlanPanel panel;
    Type(panel, WorkedYear);
    ASSERT_TRUE(panel.Actions().Calculate());
    for (FakeField* field : panel.Fields())
        field->calls.clear();

    ASSERT_TRUE(panel.Actions().ApplyScheduleEdits(EditedInJulyAndAugust(panel.Actions().Input())));
    EXPECT_EQ(panel.texts.EditsNote, "含逐月明细中的修改：7月、8月");
    EXPECT_EQ(panel.Actions().EditedMonths(), (std::vector<int>{7, 8}));
    for (FakeField* field : panel.Fields())
        EXPECT_TRUE(field->calls.empty());  // the fields stay as typed
    // 122 000 − 60 000 − 25 000 = 37 000: 37 000 × 10 % − 2 520 = 1 180.00.
    EXPECT_EQ(panel.Actions().Result().AnnualTax, Yuan(1180));
    EXPECT_EQ(panel.Actions().Result().Schedule[6].Withheld, Yuan(150));  // 5 000 taxable in July

    // A new salary for every month but July, which keeps its own.
    panel.income = FakeField("11000");
    ASSERT_TRUE(panel.Actions().Calculate());
    EXPECT_EQ(panel.texts.EditsNote, "含逐月明细中的修改：7月、8月");
    const TPlanResult expected = ComputePlan(Expected(1, Yuan(11000), Yuan(12000)));
    EXPECT_EQ(panel.Actions().Result().WageTax, expected.WageTax);
    EXPECT_EQ(panel.Actions().Result().Settlement.Balance, expected.Settlement.Balance);
    EXPECT_EQ(panel.Actions().Input().Months[6].Pay.Salary, Yuan(12000));
    EXPECT_EQ(panel.Actions().Input().Months[5].Pay.Salary, Yuan(11000));

    // Hired in August: July is no paid month, its edit not applied nor named.
    panel.hireMonth = 8;
    ASSERT_TRUE(panel.Actions().Calculate());
    EXPECT_EQ(panel.texts.EditsNote, "含逐月明细中的修改：8月");
    EXPECT_EQ(panel.Actions().Result().WageTax, ComputePlan(Expected(8, Yuan(11000), Yuan(11000))).WageTax);

    // An edit of a month before the hire month is ignored.
    TPlanInput early = panel.Actions().Input();
    early.Months.insert(early.Months.begin(), {3, {Yuan(50000), 0, 0, 0, 0}});
    ASSERT_TRUE(panel.Actions().ApplyScheduleEdits(early));
    EXPECT_EQ(panel.texts.EditsNote, "含逐月明细中的修改：8月");

    // Typing August's insurance back to the fields' amount ends its edit.
    TPlanInput back = panel.Actions().Input();
    back.Months[0].Pay.Insurance = Yuan(2000);
    ASSERT_TRUE(panel.Actions().ApplyScheduleEdits(back));
    EXPECT_EQ(panel.texts.EditsNote, "");
    panel.hireMonth = 1;
    ASSERT_TRUE(panel.Actions().Calculate());
    EXPECT_EQ(panel.texts.EditsNote, "含逐月明细中的修改：7月");

    panel.Actions().Reset();
    Type(panel, WorkedYear);
    ASSERT_TRUE(panel.Actions().Calculate());
    EXPECT_EQ(panel.texts.EditsNote, "");
    EXPECT_EQ(panel.Actions().Result().WageTax, Yuan(1080));
}

TEST(YearPlanActions, EditsNeedAResult)
{
    FakeYearPlanPanel panel;
    TPlanInput plan;
    plan.Months.push_back({7, {Yuan(12000), 0, 0, 0, 0}});
    EXPECT_FALSE(panel.Actions().ApplyScheduleEdits(plan));
    EXPECT_EQ(panel.showings, 0);
}

}  // namespace
}  // namespace quorvane
