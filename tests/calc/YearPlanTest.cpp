// SPDX-License-Identifier: GPL-3.0-or-later
// A person's year: the bonus taxed separately or combined, the best split of
// the pay, the settlement and the reverses, against hand calculations and,
// for the split, against a cent-by-cent search with the published tables.
#include "UYearPlan.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Runs whole plans through ComputePlan and tests the split, settlement, reverse and deduction
// functions on their own. Plan builds a year of equal months, and individual tests then alter
// single fields before computing. Amounts are whole cents, so results are compared exactly, and
// Yuan turns the yuan figures of the hand calculations into cents. PublishedTotal recomputes a
// split's tax from its own copy of the rates, so that BestSplit is compared with something that
// does not share its tables.
constexpr TMoney Yuan(TMoney yuan)
{
    return yuan * 100;
}

// Months run from January, so Months[i] holds month i + 1, which the tests that edit one month
// rely on. A count of 0 leaves the list empty, the input for the "no month paid" case. Rule and
// HireMonth keep the defaults of TPlanInput.
TPlanInput Plan(int year, int months, TMoney salary, TMoney insurance, TMoney bonus)
{
    TPlanInput input;
    input.Year = year;
    for (int month = 1; month <= months; ++month)
        input.Months.push_back({month, {salary, 0, insurance, 0, 0}});
    input.Bonus = bonus;
    return input;
}

struct ChoiceCase {
    const char* name;
    TPlanInput input;
    // The year's taxable wages without the bonus; negative when deductions exceed the pay. The two
    // totals below cover wages and bonus together.
    TMoney wagesTaxable;
    TMoney separate;
    TMoney combined;
    TBetterChoice better;
};

// Ten paid months still carry the full 60 000 basic deduction: 10 × 4 000 − 60 000 = −20 000 in
// the first case and 10 × 16 000 − 60 000 = 100 000 in the last.
const ChoiceCase ChoiceCases[] = {
    // The wages leave 20 000 of deductions unused: combined, the bonus fills
    // them first (10 000 × 3 % = 300) while separate it pays 30 000 × 3 % = 900.
    {"WagesBelowZero", Plan(2024, 10, Yuan(4000), 0, Yuan(30000)), Yuan(-20000), Yuan(900), Yuan(300),
     TBetterChoice::Combined},
    {"WagesAtZeroSameBracket", Plan(2024, 12, Yuan(5000), 0, Yuan(30000)), 0, Yuan(900), Yuan(900),
     TBetterChoice::Same},
    // 48 000 ÷ 12 = 4 000: 10 % less 210 = 4 590 alone; 4 800 − 2 520 = 2 280 combined.
    {"WagesAtZeroBonusAboveFirstBound", Plan(2024, 12, Yuan(5000), 0, Yuan(48000)), 0, Yuan(4590), Yuan(2280),
     TBetterChoice::Combined},
    // 100 000 of wages: 7 480 + 1 080 alone against 136 000 × 10 % − 2 520 = 11 080.
    {"WagesAboveZero", Plan(2024, 10, Yuan(16000), 0, Yuan(36000)), Yuan(100000), Yuan(7480 + 1080),
     Yuan(11080), TBetterChoice::Separate},
};

class BonusChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(BonusChoice, TakesTheLesserTotal)
{
    const ChoiceCase& c = GetParam();
    // A refused input ends the case here, before ComputePlan is called with it.
    ASSERT_EQ(PlanProblem(c.input), "");
    const TPlanResult result = ComputePlan(c.input);
    EXPECT_EQ(result.AnnualTaxable, c.wagesTaxable);
    EXPECT_EQ(result.Bonus.TotalSeparate, c.separate);
    EXPECT_EQ(result.Bonus.TotalCombined, c.combined);
    EXPECT_EQ(result.Bonus.Better, c.better);
    // The settlement takes the cheaper treatment by itself; on a tie both totals are the same
    // amount.
    EXPECT_EQ(result.Settlement.TaxDue, std::min(c.separate, c.combined));
}

INSTANTIATE_TEST_SUITE_P(Cases, BonusChoice, ::testing::ValuesIn(ChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The year's tax of a split before rounding, in hundredths of a cent, from the
// published tables as printed.
std::int64_t PublishedTotal(TMoney taxable, TMoney bonus)
{
    // One list of bounds serves both parts: comparing a twelfth of the bonus with a monthly bound
    // of 3 000 is the same as comparing the whole bonus with 36 000.
    static const TMoney bounds[] = {36000, 144000, 300000, 420000, 660000, 960000};
    static const int rates[] = {3, 10, 20, 25, 30, 35, 45};
    static const TMoney annualQuick[] = {0, 2520, 16920, 31920, 52920, 85920, 181920};
    // Subtracted once from the whole bonus, not twelve times: 48 000 × 10 % − 210 = 4 590.
    static const TMoney monthlyQuick[] = {0, 210, 1410, 2660, 4410, 7160, 15160};
    auto row = [&](TMoney amount) {
        int i = 0;
        // A bound belongs to the lower row, and the stop at 6 leaves the last row open-ended.
        while (i < 6 && amount > Yuan(bounds[i]))
            ++i;
        return i;
    };
    const TMoney wages = taxable - bonus;
    std::int64_t total = 0;
    // Without this check a negative remainder would earn a negative tax at 3 % and make oversized
    // bonuses look cheap.
    if (wages > 0)
        total += wages * rates[row(wages)] - Yuan(annualQuick[row(wages)]) * 100;
    if (bonus > 0)
        total += bonus * rates[row(bonus)] - Yuan(monthlyQuick[row(bonus)]) * 100;
    return total;
}

TEST(BestSplit, FlatRangeOfTheWorkedCase)
{
    // 60 000 of taxable pay: any bonus from 24 000 to 36 000 leaves both parts
    // at 3 %, 1 800 in all.
    const TBestSplit split = BestSplit(Yuan(120000), Yuan(60000));
    // With a smaller bonus the wages part exceeds 36 000 and its excess is taxed at 10 %.
    EXPECT_EQ(split.BonusLow, Yuan(24000));
    // A cent more puts the whole bonus at 10 % less 210, raising its tax from 1 080 to about 3
    // 390.
    EXPECT_EQ(split.BonusHigh, Yuan(36000));
    EXPECT_EQ(split.Total, Yuan(1800));
}

TEST(BestSplit, MatchesEveryCentSearched)
{
    // Pairs of total pay and taxable amount, with the taxable amount below, above and equal to the
    // pay, and once negative. In the negative case any bonus would be taxed from its first cent,
    // so the best range is just 0.
    const std::pair<TMoney, TMoney> cases[] = {
        {Yuan(100000), Yuan(90000)}, {Yuan(100000), 12345678},     {Yuan(50000), Yuan(-10000)},
        {Yuan(80000), Yuan(80000)},  {Yuan(160000), Yuan(159999)},
    };
    for (const auto& [pay, taxable] : cases) {
        // The search starts from no bonus at all, so low and high are both 0 until something
        // cheaper turns up.
        std::int64_t least = PublishedTotal(taxable, 0);
        TMoney low = 0, high = 0;
        for (TMoney bonus = 1; bonus <= pay; ++bonus) {
            const std::int64_t total = PublishedTotal(taxable, bonus);
            // A cheaper split restarts the range, while an equal one only moves its upper end. Low
            // and high are therefore the smallest and the largest of the best bonuses.
            if (total < least) {
                least = total;
                low = high = bonus;
            } else if (total == least) {
                high = bonus;
            }
        }
        const TBestSplit split = BestSplit(pay, taxable);
        // Compared in hundredths of a cent, since rounding to cents could make unequal splits look
        // equal.
        EXPECT_EQ(split.ExactTotal, least) << taxable;
        EXPECT_EQ(split.BonusLow, low) << taxable;
        EXPECT_EQ(split.BonusHigh, high) << taxable;
    }
}

TEST(BestSplit, OnlyCombinedAfter2027)
{
    const TPlanResult result = ComputePlan(Plan(2028, 12, Yuan(20000), 0, Yuan(60000)));
    EXPECT_FALSE(result.Bonus.SeparateInForce);
    EXPECT_EQ(result.Bonus.Better, TBetterChoice::Combined);
    EXPECT_EQ(result.BestSplit.BonusLow, 0);
    // The range spans the whole pay, 240 000 + 60 000: a combined bonus is taxed like wages, so
    // moving pay between them changes nothing.
    EXPECT_EQ(result.BestSplit.BonusHigh, Yuan(300000));
    // 240 000 + 60 000 − 60 000 = 240 000: × 20 % − 16 920 = 31 080, withheld
    // through December with the bonus in it.
    EXPECT_EQ(result.Settlement.TaxDue, Yuan(31080));
    EXPECT_EQ(result.WageTax, Yuan(31080));
    EXPECT_EQ(result.Schedule.back().Income, Yuan(300000));
    EXPECT_EQ(result.Settlement.Status, TSettlementStatus::None);
}

TEST(Settlement, ExemptAtMost400OrOnAtMost120000)
{
    struct Case {
        const char* name;
        int year;
        TMoney due, prepaid, income;
        TSettlementStatus status;
    };
    // Both limits are inclusive, and meeting either one is enough: a balance of 4 900 is exempt on
    // an income of 120 000. The 2028 case meets both limits and must still be paid.
    const Case cases[] = {
        {"Refund", 2024, Yuan(100), Yuan(300), Yuan(200000), TSettlementStatus::Refund},
        {"Nothing", 2024, Yuan(300), Yuan(300), Yuan(200000), TSettlementStatus::None},
        {"Balance400", 2024, Yuan(500), Yuan(100), Yuan(200000), TSettlementStatus::Exempt},
        {"Balance400AndACent", 2024, Yuan(500) + 1, Yuan(100), Yuan(200000), TSettlementStatus::Pay},
        {"Income120000", 2024, Yuan(5000), Yuan(100), Yuan(120000), TSettlementStatus::Exempt},
        {"Income120000AndACent", 2024, Yuan(5000), Yuan(100), Yuan(120000) + 1, TSettlementStatus::Pay},
        {"No exemption after 2027", 2028, Yuan(500), Yuan(100), Yuan(100000), TSettlementStatus::Pay},
    };
    for (const Case& c : cases) {
        const TSettlement settlement = Settle(c.year, c.due, c.prepaid, c.income);
        // An exemption changes only the status; the balance still shows the full difference.
        EXPECT_EQ(settlement.Balance, c.due - c.prepaid) << c.name;
        EXPECT_EQ(settlement.Status, c.status) << c.name;
    }
}

TEST(Settlement, ANegativeMonthIsReturnedAtTheSettlement)
{
    // 20 000 in January alone: 450 withheld and never given back during the
    // year; the year's 20 000 is below the 60 000 deduction.
    TPlanInput input = Plan(2024, 12, 0, 0, 0);
    input.Months[0].Pay.Salary = Yuan(20000);
    const TPlanResult result = ComputePlan(input);
    EXPECT_EQ(result.Schedule[0].Withheld, Yuan(450));
    // February's cumulative tax is 10 000 × 3 % = 300, already below the 450 withheld, and it
    // keeps falling as each month adds 5 000 of deduction.
    for (std::size_t i = 1; i < 12; ++i)
        EXPECT_EQ(result.Schedule[i].Withheld, 0);
    EXPECT_EQ(result.Settlement.TaxDue, 0);
    EXPECT_EQ(result.Settlement.Balance, Yuan(-450));
    EXPECT_EQ(result.Settlement.Status, TSettlementStatus::Refund);
}

TEST(Settlement, SettlementOnlyDeductionsAndTheSeparateBonus)
{
    // 12 × (15 000 − 2 000): 96 000 taxable, 7 080 withheld; the illness
    // deduction of 20 000 makes 76 000: 5 080; the bonus 36 000 alone adds 1 080.
    TPlanInput input = Plan(2024, 12, Yuan(15000), Yuan(2000), Yuan(36000));
    // Applied only at the settlement: the withheld WageTax stays at 7 080 while AnnualTaxable
    // drops by 20 000.
    input.SettlementDeductions = IllnessDeduction(Yuan(35000));
    const TPlanResult result = ComputePlan(input);
    EXPECT_EQ(result.WageTax, Yuan(7080));
    EXPECT_EQ(result.AnnualTaxable, Yuan(76000));
    EXPECT_EQ(result.AnnualTax, Yuan(5080));
    EXPECT_EQ(result.Settlement.TaxDue, Yuan(5080 + 1080));
    // The bonus tax counts as prepaid as well as due, so it cancels out and the balance comes from
    // the wages alone.
    EXPECT_EQ(result.Settlement.Prepaid, Yuan(7080 + 1080));
    EXPECT_EQ(result.Settlement.Balance, Yuan(-2000));
}

TEST(PlanReverse, SmallestSalaryReachingAMonthlyTakeHome)
{
    // 10.8 × salary − 13 080 = 108 000 at 11 211.11 (10 % bracket); 11 211.11
    // keeps 107 999.99 after 2 533.33 of tax, 11 211.12 keeps 108 000.10.
    const TPlanInput input = Plan(2024, 12, 0, Yuan(2000), 0);
    // The target is a monthly average, 12 × 9 000 = 108 000 for the year. A cent more salary adds
    // about 10.8 cents to the year's take-home, so an exact hit may not exist and the first salary
    // to reach the target is returned.
    EXPECT_EQ(SalaryFor(input, Yuan(9000)), 1121112);
    EXPECT_EQ(SalaryFor(input, 0), Yuan(2000));  // insurance paid, nothing kept
    EXPECT_FALSE(SalaryFor(input, MaxMoney));
}

TEST(PlanInputCheck, RefusesWhatTheRulesDoNotCover)
{
    struct Case {
        const char* name;
        TPlanInput input;
        const char* problem;
    };
    TPlanInput early = Plan(2018, 12, Yuan(1), 0, 0);
    TPlanInput lowIncome2020 = Plan(2020, 12, Yuan(1), 0, 0);
    lowIncome2020.Rule = TBasicRule::LowIncome;
    TPlanInput firstJob2019 = Plan(2019, 12, Yuan(1), 0, 0);
    firstJob2019.Rule = TBasicRule::FirstJob;
    TPlanInput beforeHire = Plan(2024, 12, Yuan(1), 0, 0);
    // The plan still starts in January, so months 1 and 2 both precede the hire, and the message
    // names the first.
    beforeHire.HireMonth = 3;
    TPlanInput twice = Plan(2024, 2, Yuan(1), 0, 0);
    twice.Months[1].Month = 1;
    // Messages are compared word for word, so rewording one in PlanProblem means changing it here
    // too.
    const Case cases[] = {
        {"Year2018", early, "the current rules start in 2019 (year 2018)"},
        {"LowIncomeIn2020", lowIncome2020, "the rule low-income is not in force in 2020"},
        {"FirstJobIn2019", firstJob2019, "the rule first-job is not in force in 2019"},
        {"BeforeHire", beforeHire, "month 1 before the hire month"},
        {"Twice", twice, "month 1 twice"},
        {"NoMonth", Plan(2024, 0, 0, 0, 0), "no month paid"},
        {"Good", Plan(2019, 12, Yuan(1), 0, 0), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanProblem(c.input), c.problem) << c.name;
}

TEST(SpecialItems, AmountsOfTheYear)
{
    TSpecialItems items;
    items.Children = 2;
    items.ElderlyOnlyChild = true;
    items.Rent = Yuan(1500);
    items.Degree = true;
    // Two children at 1 000 each in 2022 and at 2 000 each in 2023; the only child's amount for
    // the elderly rises from 2 000 to 3 000.
    EXPECT_EQ(MonthlySpecial(2022, items).Monthly, Yuan(2000 + 2000 + 1500 + 400));
    EXPECT_EQ(MonthlySpecial(2023, items).Monthly, Yuan(4000 + 3000 + 1500 + 400));
    TSpecialItems infants;
    infants.Infants = 1;
    EXPECT_EQ(MonthlySpecial(2022, infants).Monthly, Yuan(1000));
    EXPECT_EQ(MonthlySpecial(2024, infants).Monthly, Yuan(2000));
    EXPECT_NE(MonthlySpecial(2021, infants).Problem, "");
    // A refusal sets both the text and the item at fault; an accepted set reports None.
    EXPECT_EQ(MonthlySpecial(2021, infants).Refused, TSpecialItem::Infants);
    EXPECT_EQ(MonthlySpecial(2022, infants).Refused, TSpecialItem::None);
    TSpecialItems share;
    // 1 500 is half of the 3 000 for 2023 but more than half of the 2 000 for 2022, where it is
    // refused.
    share.ElderlyShare = Yuan(1500);
    EXPECT_EQ(MonthlySpecial(2023, share).Monthly, Yuan(1500));
    EXPECT_NE(MonthlySpecial(2022, share).Problem, "");
    EXPECT_EQ(MonthlySpecial(2022, share).Refused, TSpecialItem::ElderlyShare);
    TSpecialItems both;
    both.HousingLoan = true;
    both.Rent = Yuan(800);
    EXPECT_NE(MonthlySpecial(2024, both).Problem, "");
    // Loan interest and rent exclude each other, and the refusal is reported against the rent.
    EXPECT_EQ(MonthlySpecial(2024, both).Refused, TSpecialItem::Rent);
    EXPECT_EQ(IllnessDeduction(Yuan(15000)), 0);
    // 95 001 − 15 000 = 80 001, cut to the 80 000 cap.
    EXPECT_EQ(IllnessDeduction(Yuan(95001)), Yuan(80000));
    EXPECT_EQ(PensionDeduction(Yuan(20000)), Yuan(12000));
}

}  // namespace
}  // namespace quorvane
