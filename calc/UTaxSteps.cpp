// SPDX-License-Identifier: GPL-3.0-or-later
#include "UTaxSteps.h"

namespace quorvane {

int GetTaxRow(const TTaxTable& table, double key)
{
    const int last = static_cast<int>(table.size()) - 1;
    for (int row = 0; row < last; ++row) {
        if (table[row].Bound >= key)
            return row;
    }
    return last;
}

TTaxStep GetTaxStep(const TTaxTable& table, double key)
{
    return table[GetTaxRow(table, key)].Step;
}

int RatePercent(double rate)
{
    for (std::size_t row = 0; row < IncomeSteps.size(); ++row)
        if (IncomeSteps[row].Step.Rate == rate)
            return RatePercents[row];
    // Not a rate of the table: the nearest whole percent.
    return static_cast<int>(rate * 100 + (rate < 0 ? -0.5 : 0.5));
}

}  // namespace quorvane
