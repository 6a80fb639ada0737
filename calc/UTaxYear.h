// SPDX-License-Identifier: GPL-3.0-or-later
// What the current rules allow in a given tax year (2019 and later): the
// basic-deduction rules of withholding, the monthly special additional
// deductions, the separate year-end bonus and the settlement exemption.
//
//   Cumulative withholding: 国家税务总局公告2018年第61号.
//   First job of the year, 5 000 × the calendar month: 国家税务总局公告2020年第13号,
//     from 1 July 2020.
//   Low income, 60 000 from January: 国家税务总局公告2020年第19号, from 2021.
//   Special additional deductions: 国发〔2018〕41号; infant care from 2022:
//     国发〔2022〕8号; the amounts raised from 2023: 国发〔2023〕13号.
//   Private pension, 12 000 a year: 财政部 税务总局公告2022年第34号, from 2022.
//   Separate year-end bonus: 财税〔2018〕164号, extended to 2027-12-31 by
//     财政部 税务总局公告2023年第30号.
//   Settlement exemption (balance at most 400, or income at most 120 000):
//     财政部 税务总局公告2019年第94号, extended to 2027-12-31 by 财政部 税务总局公告2023年第32号.
#pragma once

#include <optional>
#include <string>

#include "UMoney.h"

namespace quorvane {

inline constexpr int FirstCurrentYear = 2019;
inline constexpr int LastYear = 9999;

// How the cumulative basic deduction counts its 5 000 a month.
enum class TBasicRule {
    Standard,   // 5 000 × the months from the hire month
    FirstJob,   // 5 000 × the calendar month (a first job of the year)
    LowIncome,  // 60 000 from January
};

// The rule's name on the command line: "standard", "first-job", "low-income".
const char* RuleName(TBasicRule rule);
std::optional<TBasicRule> RuleFromName(const std::string& name);

// Whether a rule applies in a year: first-job from 2020 (its months from July),
// low-income from 2021.   RuleInForce(TBasicRule::LowIncome, 2020) -> false
bool RuleInForce(TBasicRule rule, int year);

// The cumulative basic deduction of month `month` of `year` for a person hired
// in `hireMonth`. In 2020 the first-job rule counts from July only.
//   BasicDeduction(Standard, 2024, 3, 5) -> 1500000       (15 000.00: March to May)
//   BasicDeduction(FirstJob, 2024, 7, 7) -> 3500000       (35 000.00: a July graduate)
TMoney BasicDeduction(TBasicRule rule, int year, int hireMonth, int month);

// The settlement's basic deduction: 60 000 a year.
inline constexpr TMoney AnnualBasicDeduction = 6'000'000;

// A separately taxed year-end bonus is possible up to 2027.
bool SeparateBonusInForce(int year);
// The settlement needs no payment of at most 400 or on an income of at most
// 120 000, up to 2027.
bool SettlementExemptionInForce(int year);

// The special additional deductions a person declares, each a month's worth.
struct TSpecialItems {
    int Children = 0;  // child education, per child
    int Infants = 0;   // infant care under 3, per child
    bool ElderlyOnlyChild = false;
    TMoney ElderlyShare = 0;  // a sibling's share of elderly support
    bool HousingLoan = false;
    TMoney Rent = 0;      // 1 500, 1 100 or 800 a month by city; 0: none
    bool Degree = false;  // continuing education towards a degree
};

// Housing rent by the city's tier: a municipality, provincial capital or
// separately planned city; another city over a million people; any other.
inline constexpr TMoney RentTiers[3] = {150'000, 110'000, 80'000};

// The item a year refuses, so that a window can mark the field that holds it.
enum class TSpecialItem { None, Infants, ElderlyShare, Rent };

// The month's total of the items in `year`, or why the year does not allow them.
//   MonthlySpecial(2024, {Children 2, ElderlyOnlyChild}) -> 700000    (2 × 2 000 + 3 000)
//   MonthlySpecial(2021, {Infants 1}) -> "--infants: infant care is deductible from 2022",
//                                       refused Infants
struct TSpecialReading {
    TMoney Monthly = 0;
    std::string Problem;  // empty when the items are allowed
    TSpecialItem Refused = TSpecialItem::None;
};
TSpecialReading MonthlySpecial(int year, const TSpecialItems& items);

// Deductions taken only at the settlement.
// Serious illness: the part of the year's own cost above 15 000, at most 80 000.
//   IllnessDeduction(2000000) -> 500000     IllnessDeduction(20000000) -> 8000000
TMoney IllnessDeduction(TMoney cost);
inline constexpr TMoney CertificateDeduction = 360'000;
// The private pension as paid, at most 12 000 a year.
TMoney PensionDeduction(TMoney paid);
bool PensionInForce(int year);

}  // namespace quorvane
