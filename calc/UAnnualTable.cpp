// SPDX-License-Identifier: GPL-3.0-or-later
#include "UAnnualTable.h"

namespace quorvane {
namespace {

struct TBoundRate {
    TMoney Bound;
    int Rate;
};

// The only copy of the annual table's facts, in yuan; the last bound is unused.
constexpr std::array<TBoundRate, BracketCount> AnnualBoundsAndRates = {{
    {36'000, 3},
    {144'000, 10},
    {300'000, 20},
    {420'000, 25},
    {660'000, 30},
    {960'000, 35},
    {0, 45},
}};

// With the tax continuous at every bound, each quick deduction is the one
// before plus the bound times the step of the rate.
TTaxTableCents MakeTable(int divisor)
{
    TTaxTableCents table{};
    for (int i = 0; i < BracketCount; ++i) {
        const bool last = i == BracketCount - 1;
        table[i].Bound = last ? MaxMoney * 1000 : AnnualBoundsAndRates[i].Bound * 100 / divisor;
        table[i].Rate = AnnualBoundsAndRates[i].Rate;
        table[i].QuickExact =
            i == 0 ? 0 : table[i - 1].QuickExact + table[i - 1].Bound * (table[i].Rate - table[i - 1].Rate);
    }
    return table;
}

}  // namespace

const TTaxTableCents& AnnualTable()
{
    static const TTaxTableCents table = MakeTable(1);
    return table;
}

const TTaxTableCents& MonthlyBonusTable()
{
    static const TTaxTableCents table = MakeTable(12);
    return table;
}

int BracketIndex(const TTaxTableCents& table, TMoney taxable)
{
    int i = 0;
    while (i < BracketCount - 1 && taxable > table[i].Bound)
        ++i;
    return i;
}

std::int64_t ExactTax(const TTaxTableCents& table, TMoney taxable)
{
    if (taxable <= 0)
        return 0;
    const TTaxBracket& bracket = table[BracketIndex(table, taxable)];
    return taxable * bracket.Rate - bracket.QuickExact;
}

TMoney RoundedTax(const TTaxTableCents& table, TMoney taxable)
{
    return RoundHalfUp(ExactTax(table, taxable));
}

}  // namespace quorvane
