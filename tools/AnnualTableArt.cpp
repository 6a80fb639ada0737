// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnnualTableArt.h"

#include "TableArt.h"
#include "UAnnualTable.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

// The monthly table's columns and margins (2 on the left and at the top, 5 on
// the right, 3 at the bottom), so a control of 434 pixels crops it the same
// way; the rows are 22 pixels apart, the header 25, which the 15-pixel
// header text and the 12-pixel rows need and no more.
const TTableGrid Grid{
    QSize(AnnualTableWidth, AnnualTableHeight),
    {2, 48, 261, 334, 429},
    {2, 27, 49, 71, 93, 115, 137, 159, 181},
};

// Whole yuan with thousands commas; the table's amounts have no cents, and
// one that had would be misprinted, so the program stops instead.
//   Yuan(3600000) -> "36,000"
QString Yuan(TMoney cents)
{
    if (cents % 100 != 0) {
        std::fprintf(stderr, "make_skin: the annual table holds %lld cents, not whole yuan\n",
                     static_cast<long long>(cents));
        std::exit(EXIT_FAILURE);
    }
    return Grouped(static_cast<long long>(cents / 100));
}

// The range of taxable income that row `row` (0..6) of the annual table covers.
QString RangeText(const TTaxTableCents& table, int row)
{
    if (row == 0)
        return QStringLiteral("不超过%1元的").arg(Yuan(table[0].Bound));
    if (row == BracketCount - 1)
        return QStringLiteral("超过%1元的部分").arg(Yuan(table[row - 1].Bound));
    return QStringLiteral("超过%1元至%2元的部分").arg(Yuan(table[row - 1].Bound), Yuan(table[row].Bound));
}

// The heading and the seven rows of the core's table, as the picture words them.
std::vector<TTableRow> Rows()
{
    const TTaxTableCents& table = AnnualTable();
    std::vector<TTableRow> rows;
    rows.push_back({QStringLiteral("级数"), QStringLiteral("全年应纳税所得额"), QStringLiteral("税率(%)"),
                    QStringLiteral("速算扣除数")});
    for (int row = 0; row < BracketCount; ++row)
        rows.push_back({QString::number(row + 1), RangeText(table, row), QString::number(table[row].Rate),
                        Yuan(table[row].Quick())});
    return rows;
}

}  // namespace

QImage DrawAnnualTable(int scale)
{
    return DrawTable(Grid, Rows(), scale);
}

}  // namespace quorvane
