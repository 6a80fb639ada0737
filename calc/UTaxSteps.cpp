// SPDX-License-Identifier: GPL-3.0-or-later
#include "UTaxSteps.h"

namespace quorvane {

// The rates and quick deductions are the same in all three tables; only the
// bounds differ. The seventh bound is a placeholder: GetTaxStep never reads it.
const TTaxTable IncomeSteps = {{
    {1500, {0.03, 0}},
    {4500, {0.10, 105}},
    {9000, {0.20, 555}},
    {35000, {0.25, 1005}},
    {55000, {0.30, 2755}},
    {80000, {0.35, 5505}},
    {0, {0.45, 13505}},
}};

const TTaxTable TaxSteps = {{
    {45, {0.03, 0}},
    {345, {0.10, 105}},
    {1245, {0.20, 555}},
    {7745, {0.25, 1005}},
    {13745, {0.30, 2755}},
    {22495, {0.35, 5505}},
    {0, {0.45, 13505}},
}};

const TTaxTable AfterTaxSteps = {{
    {1455, {0.03, 0}},
    {4155, {0.10, 105}},
    {7755, {0.20, 555}},
    {27255, {0.25, 1005}},
    {41255, {0.30, 2755}},
    {57505, {0.35, 5505}},
    {0, {0.45, 13505}},
}};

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

}  // namespace quorvane
