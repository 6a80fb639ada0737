// SPDX-License-Identifier: GPL-3.0-or-later
#include "UTaxYear.h"

#include <algorithm>

namespace quorvane {
namespace {

// Amounts are in cents, so this is 5 000.00 a month.
constexpr TMoney MonthlyBasic = 500'000;
constexpr int LastSeparateBonusYear = 2027;
constexpr int LastExemptionYear = 2027;

constexpr TMoney Yuan(TMoney yuan)
{
    return yuan * 100;
}

bool RaisedAmounts(int year)
{
    return year >= 2023;
}

}  // namespace

const char* RuleName(TBasicRule rule)
{
    switch (rule) {
    case TBasicRule::Standard:
        return "standard";
    case TBasicRule::FirstJob:
        return "first-job";
    case TBasicRule::LowIncome:
        return "low-income";
    }
    return "";
}

std::optional<TBasicRule> RuleFromName(const std::string& name)
{
    // Compares with RuleName, exactly and case-sensitively, so the names are kept in one place; a
    // new rule must also be added to this list to be recognised.
    for (TBasicRule rule : {TBasicRule::Standard, TBasicRule::FirstJob, TBasicRule::LowIncome})
        if (name == RuleName(rule))
            return rule;
    return std::nullopt;
}

bool RuleInForce(TBasicRule rule, int year)
{
    switch (rule) {
    case TBasicRule::Standard:
        return year >= FirstCurrentYear;
    case TBasicRule::FirstJob:
        return year >= 2020;
    case TBasicRule::LowIncome:
        return year >= 2021;
    }
    return false;
}

TMoney BasicDeduction(TBasicRule rule, int year, int hireMonth, int month)
{
    switch (rule) {
    case TBasicRule::LowIncome:
        return AnnualBasicDeduction;
    case TBasicRule::FirstJob:
        // January to June 2020 leave the switch and count from the hire month. For someone hired
        // in March 2020, June gives 4 × 5 000 = 20 000 and July jumps to 7 × 5 000 = 35 000.
        if (year > 2020 || month >= 7)
            return MonthlyBasic * month;
        break;
    case TBasicRule::Standard:
        break;
    }
    // Both ends count, hence the + 1; a month before the hire month would give zero or less.
    return MonthlyBasic * (month - hireMonth + 1);
}

bool SeparateBonusInForce(int year)
{
    return year <= LastSeparateBonusYear;
}

bool SettlementExemptionInForce(int year)
{
    return year <= LastExemptionYear;
}

// The checks run in a fixed order and the first refusal is returned, with Monthly still 0. Callers
// must look at Problem before using the total.
TSpecialReading MonthlySpecial(int year, const TSpecialItems& items)
{
    TSpecialReading reading;
    const bool raised = RaisedAmounts(year);
    if (items.Infants > 0 && year < 2022) {
        reading.Problem = "--infants: infant care is deductible from 2022";
        reading.Refused = TSpecialItem::Infants;
        return reading;
    }
    const TMoney shareLimit = Yuan(raised ? 1'500 : 1'000);
    // A share equal to the limit is allowed: 1 500.00 passes in 2023, while in 2022 anything above
    // 1 000.00 is refused.
    if (items.ElderlyShare > shareLimit) {
        reading.Problem = "--elderly: a sibling's share is at most " + FormatMoney(shareLimit) + " in " +
                          std::to_string(year);
        reading.Refused = TSpecialItem::ElderlyShare;
        return reading;
    }
    if (items.HousingLoan && items.Rent > 0) {
        reading.Problem = "--rent: housing rent and housing loan interest are not deductible together";
        reading.Refused = TSpecialItem::Rent;
        return reading;
    }
    TMoney total = Yuan(raised ? 2'000 : 1'000) * (items.Children + items.Infants);
    if (items.ElderlyOnlyChild)
        total += Yuan(raised ? 3'000 : 2'000);
    total += items.ElderlyShare;
    if (items.HousingLoan)
        total += Yuan(1'000);
    // Needs no condition: no rent is 0, and rent together with a loan was refused above.
    total += items.Rent;
    if (items.Degree)
        total += Yuan(400);
    reading.Monthly = total;
    return reading;
}

TMoney IllnessDeduction(TMoney cost)
{
    // A cost up to 15 000 gives 0 rather than a negative deduction, and the cap is reached at a
    // cost of 95 000.
    return std::clamp<TMoney>(cost - Yuan(15'000), 0, Yuan(80'000));
}

TMoney PensionDeduction(TMoney paid)
{
    return std::min<TMoney>(paid, Yuan(12'000));
}

bool PensionInForce(int year)
{
    return year >= 2022;
}

}  // namespace quorvane
