// SPDX-License-Identifier: GPL-3.0-or-later
// The tax tables of the current rules, in cents and whole percents.
//
// The annual table of comprehensive income (综合所得) is the one of the
// Individual Income Tax Law as amended in 2018 (中华人民共和国个人所得税法,
// 附 个人所得税税率表一): bounds inclusive ("不超过"). The monthly-converted
// table that taxes a separate year-end bonus (财税〔2018〕164号) has the same
// rates with the bounds and quick deductions divided by 12. Only the bounds
// and rates are held; every quick deduction follows from them (the tax is
// continuous at each bound), and the monthly table from the annual one.
#pragma once

#include <array>
#include <cstdint>

#include "UMoney.h"

namespace quorvane {

struct TTaxBracket {
    TMoney Bound;             // inclusive upper bound in cents; the last bracket has none
    int Rate;                 // whole percents
    std::int64_t QuickExact;  // quick deduction in hundredths of a cent (cents × percent)
    TMoney Quick() const { return QuickExact / 100; }
};

inline constexpr int BracketCount = 7;
using TTaxTableCents = std::array<TTaxBracket, BracketCount>;

// Annual: 36 000 3 % / 0 ... above 960 000 45 % / 181 920.
const TTaxTableCents& AnnualTable();
// Monthly-converted: 3 000 3 % / 0 ... above 80 000 45 % / 15 160.
const TTaxTableCents& MonthlyBonusTable();

// Index of the first bracket whose bound is at or above `taxable`; 0 for a
// taxable at or below zero, the last one above the sixth bound.
//   BracketIndex(AnnualTable(), 3600000) -> 0     BracketIndex(AnnualTable(), 3600001) -> 1
int BracketIndex(const TTaxTableCents& table, TMoney taxable);

// taxable × rate − quick deduction before rounding, in hundredths of a cent;
// 0 when the taxable is not above zero.
//   ExactTax(AnnualTable(), 6000000) -> 34800000   (60 000 × 10 % − 2 520 = 3 480.00)
std::int64_t ExactTax(const TTaxTableCents& table, TMoney taxable);

// ExactTax rounded half up to the cent.
//   RoundedTax(AnnualTable(), 1) -> 0     RoundedTax(AnnualTable(), 17) -> 1   (0.51 cent)
TMoney RoundedTax(const TTaxTableCents& table, TMoney taxable);

}  // namespace quorvane
