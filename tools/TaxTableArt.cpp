// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaxTableArt.h"

#include "TableArt.h"
#include "UTaxSteps.h"

#include <QString>

namespace quorvane {

namespace {

// Pixel positions of the 1-pixel rules; the panels' layout crops the picture
// just inside its white margin, so these must not move.
const TTableGrid Grid{
    QSize(TaxTableWidth, TaxTableHeight),
    {2, 48, 261, 334, 429},
    {2, 29, 55, 82, 109, 135, 162, 189, 215},
};

// The printed table writes its first bound without the thousands comma that
// every other figure has.
QString BoundText(int row)
{
    return row == 0 ? QString::number(static_cast<long long>(IncomeSteps[0].Bound))
                    : Grouped(static_cast<long long>(IncomeSteps[row].Bound));
}

// The range of taxable income that row `row` (0..6) of the monthly table covers.
QString RangeText(int row)
{
    const int last = static_cast<int>(IncomeSteps.size()) - 1;
    if (row == 0)
        return QStringLiteral("不超过%1元的").arg(BoundText(0));
    if (row == last)
        return QStringLiteral("超过%1元的部分").arg(BoundText(row - 1));
    return QStringLiteral("超过%1元至%2元的部分").arg(BoundText(row - 1), BoundText(row));
}

// The heading and the seven rows of the core's table, as the picture words them.
std::vector<TTableRow> Rows()
{
    std::vector<TTableRow> rows;
    rows.push_back({QStringLiteral("级数"), QStringLiteral("应纳税所得额"), QStringLiteral("税率(%)"),
                    QStringLiteral("速算扣除数")});
    for (int row = 0; row < static_cast<int>(IncomeSteps.size()); ++row) {
        const TTaxStep step = IncomeSteps[row].Step;
        rows.push_back({QString::number(row + 1), RangeText(row), QString::number(qRound(step.Rate * 100)),
                        Grouped(static_cast<long long>(step.Deduct))});
    }
    return rows;
}

}  // namespace

QImage DrawTaxTable(int scale)
{
    return DrawTable(Grid, Rows(), scale);
}

}  // namespace quorvane
