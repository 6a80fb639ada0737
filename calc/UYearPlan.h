// SPDX-License-Identifier: GPL-3.0-or-later
// One person's year under the current rules: the withholding schedule of the
// wages, the year-end bonus taxed separately or combined, the best split of
// the year's pay, and the settlement (年度汇算, 国家税务总局公告2019年第44号
// and the yearly announcements after it) that returns or asks for the
// difference between the year's tax and what was withheld.
//
// The year's tax: wages less the annual basic deduction of 60 000 and every
// deduction of the year, settlement-only ones included, on the annual table;
// the bonus either on its own (UYearBonus) or added to that taxable, whichever
// costs less. After 2027 the bonus can only be combined: it is then paid and
// withheld with the last month's wages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UBestSplit.h"
#include "UMoney.h"
#include "UTaxYear.h"
#include "UWithholding.h"
#include "UYearBonus.h"

namespace quorvane {

struct TPlanInput {
    int Year = 2024;
    TBasicRule Rule = TBasicRule::Standard;
    int HireMonth = 0;               // 0: the first month paid
    std::vector<TPaidMonth> Months;  // rising, none before the hire month
    TMoney Bonus = 0;
    TMoney SettlementDeductions = 0;  // serious illness, certificate, private pension
};

// Why a plan cannot be computed, or empty: a year before 2019, a rule not in
// force, no month, a month outside 1..12, twice or before the hire month.
//   PlanProblem({Year 2018, ...}) -> "the current rules start in 2019"
std::string PlanProblem(const TPlanInput& input);

enum class TBetterChoice { Separate, Combined, Same };
enum class TSettlementStatus { Refund, Pay, Exempt, None };
const char* ChoiceName(TBetterChoice choice);      // "separate", "combined", "same"
const char* StatusName(TSettlementStatus status);  // "refund", "pay", "exempt", "none"

struct TBonusChoice {
    TMoney Amount = 0;
    bool SeparateInForce = true;  // false after 2027: TaxSeparate and TotalSeparate are 0
    TMoney TaxSeparate = 0;
    TMoney TotalSeparate = 0;  // the wages' tax and the bonus's own
    TMoney TotalCombined = 0;  // the bonus added to the wages' taxable
    TBetterChoice Better = TBetterChoice::Same;
    std::optional<TDeadZoneHit> DeadZone;
};

struct TSettlement {
    TMoney TaxDue = 0;
    TMoney Prepaid = 0;  // every withholding, the bonus's included
    TMoney Balance = 0;  // negative: a refund
    TSettlementStatus Status = TSettlementStatus::None;
};

// The settlement's verdict on a balance: below 0 a refund, 0 nothing; above 0
// to pay, unless it is at most 400 or the year's income (wages and bonus
// before deductions) is at most 120 000 while that exemption is in force.
//   Settle(2024, 50000, 10000, 20000000) -> balance 400.00, exempt
//   Settle(2024, 50001, 10000, 20000000) -> balance 400.01, pay
TSettlement Settle(int year, TMoney taxDue, TMoney prepaid, TMoney income);

struct TPlanResult {
    std::vector<TScheduleMonth> Schedule;
    TMoney WageTax = 0;        // withheld on the wages in the year
    TMoney AnnualTaxable = 0;  // the wages' taxable at the settlement (may be negative)
    TMoney AnnualTax = 0;      // its tax on the annual table
    TBonusChoice Bonus;
    TBestSplit BestSplit;
    TSettlement Settlement;
};

// Needs an input without PlanProblem.
//   12 × 10 000 with 2 000 insurance, bonus 36 000, 2024 -> 90.00 a month,
//   wage tax 1 080.00, bonus 1 080.00 separate (total 2 160.00) or 4 680.00
//   combined: separate is better; settlement: due 2 160.00, prepaid 2 160.00, none.
TPlanResult ComputePlan(const TPlanInput& input);

// The smallest salary, the same in every month of the input (whose own
// salaries are ignored), whose take-home over the months averages at least
// `monthlyTakeHome`; nothing when no salary up to MaxMoney reaches it.
//   12 months, 2 000 insurance, 2024: SalaryFor(9 000.00) -> 11 211.12
// Needs an input without PlanProblem.
std::optional<TMoney> SalaryFor(const TPlanInput& input, TMoney monthlyTakeHome);

}  // namespace quorvane
