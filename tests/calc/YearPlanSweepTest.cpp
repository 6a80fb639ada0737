// SPDX-License-Identifier: GPL-3.0-or-later
// Random years pressed through the comprehensive-income panel's actions:
// every explanation line is true as shown (judged by LineArithmetic, which
// knows nothing of the core), the lines lead to the tax due the chosen way
// and to the settlement's balance, there are no more than the panel shows,
// and captions and lines fit it.
#include "UYearPlanActions.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "FakePanels.h"
#include "LineArithmetic.h"
#include "UMoneyEntry.h"

namespace quorvane {
namespace {

using test::FakeField;
using test::FakeYearPlanPanel;

// Width on the panel in half-width cells: 15 px Song draws an ASCII
// character in half the width of a Chinese one.
int Cells(const std::string& text)
{
    int cells = 0;
    for (unsigned char c : text) {
        if (c < 0x80)
            cells += 1;
        else if (c >= 0xC0)
            cells += 2;  // a lead byte; continuation bytes add nothing
    }
    return cells;
}

// About 430 px at 15 px Song.
constexpr int WidestCells = 56;

TMoney RandomAmount(std::mt19937_64& random, TMoney largestYuan)
{
    switch (random() % 4) {
    case 0:
        return 0;
    case 1:
        return static_cast<TMoney>(random() % static_cast<std::uint64_t>(largestYuan + 1)) * 100;
    default:
        return static_cast<TMoney>(random() % static_cast<std::uint64_t>(largestYuan * 100 + 1));
    }
}

// Often near a bound of the bonus table, where the lines change bracket.
TMoney RandomBonus(std::mt19937_64& random)
{
    if (random() % 3 != 0)
        return RandomAmount(random, 1'000'000);
    const TBonusDeadZone& zone = BonusDeadZones()[random() % BonusDeadZones().size()];
    // Within a few cents, where a twelfth rounded the wrong way picks the
    // wrong bracket, or within a thousand yuan.
    const TMoney spread = random() % 2 == 0 ? 20 : 100'000;
    const TMoney offset = static_cast<TMoney>(random() % static_cast<std::uint64_t>(2 * spread + 1)) - spread;
    return std::max<TMoney>(0, (random() % 2 == 0 ? zone.Bound : zone.End) + offset);
}

// The result after the last " = " of a line.
std::string Result(const std::string& line)
{
    return line.substr(line.rfind(" = ") + 3);
}

// The amounts of a line before its result, in order: "= a + b － c = r" -> {a, b, c}.
std::vector<std::string> Terms(const std::string& line)
{
    std::vector<std::string> terms;
    std::istringstream words(line.substr(2, line.rfind(" = ") - 2));
    for (std::string word; words >> word;)
        if (word != "+" && word != "－")
            terms.push_back(word);
    return terms;
}

// The last amount before the result: what the settlement takes away.
std::string LastTerm(const std::string& line)
{
    return Terms(line).back();
}

std::vector<std::string> TermsBeforeLast(const std::string& line)
{
    std::vector<std::string> terms = Terms(line);
    terms.pop_back();
    return terms;
}

class YearPlanSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(YearPlanSweep, EveryLineIsTrueLeadsToTheBalanceAndFits)
{
    test::SeparatorScope separator(GetParam());
    std::mt19937_64 random(20240101);
    for (int round = 0; round < 3000; ++round) {
        FakeYearPlanPanel panel;
        for (FakeField* field : panel.Fields())
            field->recording = false;
        panel.year = FirstPanelYear + static_cast<int>(random() % 10);  // 2028 too
        panel.hireMonth = 1 + static_cast<int>(random() % 12);
        panel.rule = static_cast<TBasicRule>(random() % 3);
        if (!RuleInForce(panel.rule, panel.year))
            panel.rule = TBasicRule::Standard;
        const TMoney salary = RandomAmount(random, 100'000);
        panel.income = FakeField(EntryMoneyText(salary));
        panel.safe = FakeField(EntryMoneyText(std::min(salary, RandomAmount(random, 10'000))));
        panel.special = FakeField(EntryMoneyText(RandomAmount(random, 5'000)));
        panel.other = FakeField(EntryMoneyText(RandomAmount(random, 3'000)));
        panel.bonus = FakeField(EntryMoneyText(RandomBonus(random)));
        ASSERT_TRUE(panel.Actions().Calculate()) << round;
        if (random() % 3 == 0) {
            TPlanInput edited = panel.Actions().Input();
            for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
                TMonthPay& pay = edited.Months[random() % edited.Months.size()].Pay;
                (random() % 2 == 0 ? pay.Salary : pay.Special) = RandomAmount(random, 100'000);
            }
            ASSERT_TRUE(panel.Actions().ApplyScheduleEdits(edited));
        }

        const TPlanResult& result = panel.Actions().Result();
        const std::vector<TExplanation>& lines = panel.texts.Explanations;
        const std::string context = "round " + std::to_string(round) + ", year " + std::to_string(panel.year);
        ASSERT_GE(lines.size(), 2u) << context;
        EXPECT_LE(lines.size(), MostExplanations) << context;
        for (const TExplanation& line : lines) {
            EXPECT_EQ(test::LineError(line.Line), "") << context;
            EXPECT_LE(Cells(line.Caption), WidestCells) << line.Caption;
            EXPECT_LE(Cells(line.Line), WidestCells) << line.Line;
        }
        // The settlement's line takes everything withheld from the year's tax
        // and ends in the balance; as it is true, what stands before the
        // prepaid tax is the year's tax the chosen way. Each of its amounts
        // comes out of a line before it.
        const std::string& settlement = lines.back().Line;
        EXPECT_EQ(LastTerm(settlement), RegionalMoney(result.Settlement.Prepaid)) << context;
        EXPECT_EQ(Result(settlement), RegionalMoney(result.Settlement.Balance)) << context;
        for (const std::string& taken : TermsBeforeLast(settlement)) {
            const bool shown = taken == RegionalMoney(0) ||
                               std::any_of(lines.begin(), lines.end() - 1, [&](const TExplanation& line) {
                                   return Result(line.Line) == taken;
                               });
            EXPECT_TRUE(shown) << context << ": " << settlement;
        }
        for (const std::string* text :
             {&panel.texts.MonthsNote, &panel.texts.BestSplit, &panel.texts.DeadZone, &panel.texts.EditsNote,
              &panel.texts.BonusChoice})
            EXPECT_LE(Cells(*text), 2 * WidestCells) << *text;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, YearPlanSweep, ::testing::Values(".", ","), [](const auto& info) {
    return std::string(info.param[0] == '.' ? "FullStop" : "Comma");
});

}  // namespace
}  // namespace quorvane
