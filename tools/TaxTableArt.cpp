// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaxTableArt.h"

#include "GlyphStamp.h"
#include "SkinColours.h"
#include "SkinFonts.h"
#include "UTaxSteps.h"

#include <QPainter>
#include <QString>

#include <array>

namespace quorvane {

namespace {

// Pixel positions of the 1-pixel rules; the panels' layout crops the picture
// just inside its white margin, so these must not move.
constexpr std::array<int, 5> RuleX{2, 48, 261, 334, 429};
constexpr std::array<int, 9> RuleY{2, 29, 55, 82, 109, 135, 162, 189, 215};

using TRow = std::array<QString, 4>;

// A whole number of yuan with a comma between each group of three digits.
QString Grouped(double yuan)
{
    QString digits = QString::number(static_cast<long long>(yuan));
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

// The printed table writes its first bound without the thousands comma that
// every other figure has.
QString BoundText(int row)
{
    return row == 0 ? QString::number(static_cast<long long>(IncomeSteps[0].Bound))
                    : Grouped(IncomeSteps[row].Bound);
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
std::array<TRow, 8> Rows()
{
    std::array<TRow, 8> rows;
    rows[0] = {QStringLiteral("级数"), QStringLiteral("应纳税所得额"), QStringLiteral("税率(%)"),
               QStringLiteral("速算扣除数")};
    for (int row = 0; row < static_cast<int>(IncomeSteps.size()); ++row) {
        const TTaxStep step = IncomeSteps[row].Step;
        rows[row + 1] = {QString::number(row + 1), RangeText(row), QString::number(qRound(step.Rate * 100)),
                         Grouped(step.Deduct)};
    }
    return rows;
}

// The inside of a cell, between its rules.
QRect Cell(int column, int row)
{
    return QRect(QPoint(RuleX[column] + 1, RuleY[row] + 1),
                 QPoint(RuleX[column + 1] - 1, RuleY[row + 1] - 1));
}

void PaintRules(QImage& picture)
{
    // No antialiasing: each rule is exactly one black pixel wide.
    QPainter painter(&picture);
    const int left = RuleX.front();
    const int right = RuleX.back();
    const int top = RuleY.front();
    const int bottom = RuleY.back();
    for (int x : RuleX)
        painter.fillRect(x, top, 1, bottom - top + 1, Qt::black);
    for (int y : RuleY)
        painter.fillRect(left, y, right - left + 1, 1, Qt::black);
}

// Centres each text in its cell across; down, all cells of a row share one
// baseline, placed so that the row's Chinese would be centred: the digits then
// stand on the same line as the characters beside them.
void PaintRow(QImage& picture, const TRow& texts, int row, const QFont& font, const QFont& figures)
{
    const TGlyphStamp reference(QStringLiteral("超额"), font);
    const int baseline = reference.CentredIn(Cell(0, row)).y() + reference.InkAscent();
    for (int column = 0; column < 4; ++column) {
        const TGlyphStamp text(texts[column], font, figures);
        const QPoint at(text.CentredIn(Cell(column, row)).x(), baseline - text.InkAscent());
        text.Paint(picture, at, Qt::black);
    }
}

}  // namespace

QImage DrawTaxTable()
{
    QImage picture(TaxTableWidth, TaxTableHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(Cell(0, 0).united(Cell(3, 0)), skin::TableHeader);
    PaintRules(picture);

    const std::array<TRow, 8> rows = Rows();
    PaintRow(picture, rows[0], 0, TableHeaderFont(), TableHeaderFont());
    for (int row = 1; row < int(rows.size()); ++row)
        PaintRow(picture, rows[row], row, TableTextFont(), TableFiguresFont());
    return picture;
}

}  // namespace quorvane
