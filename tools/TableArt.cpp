// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableArt.h"

#include "GlyphStamp.h"
#include "SkinCanvas.h"
#include "SkinColours.h"
#include "SkinFonts.h"

#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

// Free pixels a text keeps at least on each side of its cell, so that no
// figure touches a rule.
constexpr int CellPadding = 4;

// The inside of a cell, between its rules.
QRect Cell(const TTableGrid& grid, int column, int row)
{
    return QRect(QPoint(grid.RuleX[column] + 1, grid.RuleY[row] + 1),
                 QPoint(grid.RuleX[column + 1] - 1, grid.RuleY[row + 1] - 1));
}

void PaintRules(QImage& picture, const TTableGrid& grid)
{
    // No antialiasing: each rule is exactly one black pixel of the layout
    // wide, whole device pixels at every scale.
    QPainter painter(&picture);
    const int left = grid.RuleX.front();
    const int right = grid.RuleX.back();
    const int top = grid.RuleY.front();
    const int bottom = grid.RuleY.back();
    for (int x : grid.RuleX)
        painter.fillRect(x, top, 1, bottom - top + 1, Qt::black);
    for (int y : grid.RuleY)
        painter.fillRect(left, y, right - left + 1, 1, Qt::black);
}

// Centres each text in its cell across; down, all cells of a row share one
// baseline, placed so that the row's Chinese would be centred: the digits then
// stand on the same line as the characters beside them.
void PaintRow(QImage& picture, const TTableGrid& grid, const TTableRow& texts, int row, const QFont& font,
              const QFont& figures)
{
    const int scale = ScaleOf(picture);
    const TGlyphStamp reference(QStringLiteral("超额"), font, font, scale);
    const qreal baseline = reference.CentredIn(Cell(grid, 0, row)).y() + reference.InkAscent();
    for (int column = 0; column < int(texts.size()); ++column) {
        const TGlyphStamp text(texts[column], font, figures, scale);
        if (text.InkWidth() > Cell(grid, column, row).width() - 2 * CellPadding) {
            std::fprintf(stderr, "make_skin: \"%s\" is too wide for its cell\n", qPrintable(texts[column]));
            std::exit(EXIT_FAILURE);
        }
        const QPointF at(text.CentredIn(Cell(grid, column, row)).x(), baseline - text.InkAscent());
        text.Paint(picture, at, Qt::black);
    }
}

}  // namespace

QImage DrawTable(const TTableGrid& grid, const std::vector<TTableRow>& rows, int scale)
{
    QImage picture = NewCanvas(grid.Size.width(), grid.Size.height(), scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const int last = int(grid.RuleX.size()) - 2;
    QPainter(&picture).fillRect(Cell(grid, 0, 0).united(Cell(grid, last, 0)), skin::TableHeader);
    PaintRules(picture, grid);

    PaintRow(picture, grid, rows[0], 0, TableHeaderFont(), TableHeaderFont());
    for (int row = 1; row < int(rows.size()); ++row)
        PaintRow(picture, grid, rows[row], row, TableTextFont(), TableFiguresFont());
    return picture;
}

QString Grouped(long long number)
{
    QString digits = QString::number(number);
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

}  // namespace quorvane
