// SPDX-License-Identifier: GPL-3.0-or-later
#include "UKeyTable.h"

#include "UFrmAnnualTable.h"
#include "UFrmBonusTable.h"
#include "UFrmMainTable.h"
#include "UFrmSalaryTable.h"
#include "UFrmScheduleTable.h"

#include <algorithm>
#include <cstring>

namespace quorvane {

namespace {

template <class C>
void AddKeys(const TTable<C>& table, std::vector<TKeyAction>& keys)
{
    for (const TRow<C>& row : table) {
        const TRowKey& key = row.Look.Key;
        if (key.Key != nullptr)
            keys.push_back({table.Window, row.Look.Name, key.Key, key.Hint, key.Help});
    }
    if (table.CopyKey.Key != nullptr)
        keys.push_back(
            {table.Window, table.Window, table.CopyKey.Key, table.CopyKey.Hint, table.CopyKey.Help});
}

std::vector<TKeyAction> CollectKeys()
{
    std::vector<TKeyAction> keys;
    AddKeys(MainTable(), keys);
    // The main window's controls stand in the order they paint in; its keys
    // are listed by key, the calculators' Ctrl+1, Ctrl+2 ... first.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TKeyAction& a, const TKeyAction& b) { return std::strcmp(a.Key, b.Key) < 0; });
    AddKeys(SalaryTable(), keys);
    AddKeys(BonusTable(), keys);
    AddKeys(AnnualPanelTable(), keys);
    AddKeys(ScheduleTable(), keys);
    return keys;
}

}  // namespace

const std::vector<TKeyAction>& KeyTable()
{
    static const std::vector<TKeyAction> keys = CollectKeys();
    return keys;
}

}  // namespace quorvane
