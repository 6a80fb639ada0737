// SPDX-License-Identifier: GPL-3.0-or-later
#include "UYearPlan.h"

#include <algorithm>

#include "UAnnualTable.h"

namespace quorvane {
namespace {

struct TYearSums {
    TMoney Salary = 0;
    TMoney Deductions = 0;  // tax-free income and every deduction but the basic one
};

TYearSums SumYear(const std::vector<TPaidMonth>& months)
{
    TYearSums sums;
    for (const TPaidMonth& month : months) {
        sums.Salary += month.Pay.Salary;
        sums.Deductions += month.Pay.TaxFree + month.Pay.Insurance + month.Pay.Special + month.Pay.Other;
    }
    return sums;
}

int HireMonth(const TPlanInput& input)
{
    return input.HireMonth > 0 ? input.HireMonth : input.Months.front().Month;
}

TBetterChoice Compare(TMoney separate, TMoney combined)
{
    if (separate < combined)
        return TBetterChoice::Separate;
    return combined < separate ? TBetterChoice::Combined : TBetterChoice::Same;
}

TBonusChoice ChooseBonus(int year, TMoney bonus, TMoney wagesTaxable, TMoney wagesTax)
{
    TBonusChoice choice;
    choice.Amount = bonus;
    choice.SeparateInForce = SeparateBonusInForce(year);
    // The wages' own taxable may be negative: combined, the bonus first fills
    // the deductions the wages left unused.
    choice.TotalCombined = RoundedTax(AnnualTable(), wagesTaxable + bonus);
    if (!choice.SeparateInForce) {
        choice.Better = TBetterChoice::Combined;
        return choice;
    }
    choice.TaxSeparate = SeparateBonusTax(bonus);
    choice.TotalSeparate = wagesTax + choice.TaxSeparate;
    choice.Better = Compare(choice.TotalSeparate, choice.TotalCombined);
    choice.DeadZone = DeadZoneOf(bonus);
    return choice;
}

TBestSplit BestSplitOf(int year, TMoney pay, TMoney taxable)
{
    if (SeparateBonusInForce(year))
        return BestSplit(pay, taxable);
    // Everything is combined: the split changes nothing.
    TBestSplit split;
    split.BonusHigh = pay;
    split.ExactTotal = ExactTax(AnnualTable(), taxable);
    split.Total = RoundedTax(AnnualTable(), taxable);
    return split;
}

}  // namespace

const char* ChoiceName(TBetterChoice choice)
{
    switch (choice) {
    case TBetterChoice::Separate:
        return "separate";
    case TBetterChoice::Combined:
        return "combined";
    case TBetterChoice::Same:
        return "same";
    }
    return "";
}

const char* StatusName(TSettlementStatus status)
{
    switch (status) {
    case TSettlementStatus::Refund:
        return "refund";
    case TSettlementStatus::Pay:
        return "pay";
    case TSettlementStatus::Exempt:
        return "exempt";
    case TSettlementStatus::None:
        return "none";
    }
    return "";
}

TSettlement Settle(int year, TMoney taxDue, TMoney prepaid, TMoney income)
{
    constexpr TMoney SmallBalance = 40'000;
    constexpr TMoney SmallIncome = 12'000'000;
    TSettlement settlement;
    settlement.TaxDue = taxDue;
    settlement.Prepaid = prepaid;
    settlement.Balance = taxDue - prepaid;
    if (settlement.Balance < 0)
        settlement.Status = TSettlementStatus::Refund;
    else if (settlement.Balance == 0)
        settlement.Status = TSettlementStatus::None;
    else if (SettlementExemptionInForce(year) &&
             (settlement.Balance <= SmallBalance || income <= SmallIncome))
        settlement.Status = TSettlementStatus::Exempt;
    else
        settlement.Status = TSettlementStatus::Pay;
    return settlement;
}

std::string PlanProblem(const TPlanInput& input)
{
    if (input.Year < FirstCurrentYear || input.Year > LastYear)
        return "the current rules start in 2019 (year " + std::to_string(input.Year) + ")";
    if (!RuleInForce(input.Rule, input.Year))
        return std::string("the rule ") + RuleName(input.Rule) + " is not in force in " +
               std::to_string(input.Year);
    if (input.Months.empty())
        return "no month paid";
    if (input.HireMonth < 0 || input.HireMonth > 12)
        return "the hire month is not 1 to 12";
    const int hire = HireMonth(input);
    int previous = 0;
    for (const TPaidMonth& month : input.Months) {
        if (month.Month < 1 || month.Month > 12)
            return "month " + std::to_string(month.Month) + " is not 1 to 12";
        if (month.Month == previous)
            return "month " + std::to_string(month.Month) + " twice";
        if (month.Month < hire)
            return "month " + std::to_string(month.Month) + " before the hire month";
        if (month.Month < previous)
            return "month " + std::to_string(month.Month) + " after a later month";
        previous = month.Month;
    }
    return "";
}

TPlanResult ComputePlan(const TPlanInput& input)
{
    TPlanResult result;
    const bool separate = SeparateBonusInForce(input.Year);
    std::vector<TPaidMonth> months = input.Months;
    if (!separate)
        months.back().Pay.Salary += input.Bonus;
    result.Schedule = WithholdingSchedule(input.Rule, input.Year, HireMonth(input), months);
    for (const TScheduleMonth& line : result.Schedule)
        result.WageTax += line.Withheld;

    const TYearSums sums = SumYear(input.Months);
    result.AnnualTaxable = sums.Salary - AnnualBasicDeduction - sums.Deductions - input.SettlementDeductions;
    result.AnnualTax = RoundedTax(AnnualTable(), result.AnnualTaxable);
    result.Bonus = ChooseBonus(input.Year, input.Bonus, result.AnnualTaxable, result.AnnualTax);
    result.BestSplit = BestSplitOf(input.Year, sums.Salary + input.Bonus, result.AnnualTaxable + input.Bonus);

    const TMoney taxDue = separate ? std::min(result.Bonus.TotalSeparate, result.Bonus.TotalCombined)
                                   : result.Bonus.TotalCombined;
    const TMoney prepaid = result.WageTax + result.Bonus.TaxSeparate;
    result.Settlement = Settle(input.Year, taxDue, prepaid, sums.Salary + input.Bonus);
    return result;
}

std::optional<TMoney> SalaryFor(const TPlanInput& input, TMoney monthlyTakeHome)
{
    std::vector<TPaidMonth> months = input.Months;
    const TMoney target = monthlyTakeHome * static_cast<TMoney>(months.size());
    const int hire = HireMonth(input);
    auto takeHome = [&](TMoney salary) {
        for (TPaidMonth& month : months)
            month.Pay.Salary = salary;
        TCumulativeWithholding person(input.Rule, input.Year, hire);
        TMoney total = 0;
        for (const TPaidMonth& month : months)
            total += person.Pay(month.Month, month.Pay).AfterTax;
        return total;
    };
    // A cent more in every month adds a cent a month and at most that much
    // tax, so the year's take-home never falls: a binary search is exact.
    TMoney low = 0, high = MaxMoney;
    if (takeHome(high) < target)
        return std::nullopt;
    while (low < high) {
        const TMoney middle = low + (high - low) / 2;
        if (takeHome(middle) >= target)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

}  // namespace quorvane
