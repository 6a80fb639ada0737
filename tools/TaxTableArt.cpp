// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaxTableArt.h"

#include "GlyphStamp.h"
#include "SkinCanvas.h"
#include "SkinColours.h"
#include "SkinFonts.h"

#include <QPainter>

#include <array>

namespace quorvane {

namespace {

// Pixel positions of the 1-pixel rules; the panels' layout crops the picture
// just inside its white margin, so these must not move.
constexpr std::array<int, 5> RuleX{2, 48, 261, 334, 429};
constexpr std::array<int, 9> RuleY{2, 29, 55, 82, 109, 135, 162, 189, 215};

using TRow = std::array<const char*, 4>;
const std::array<TRow, 8> Rows{{
    {"级数", "应纳税所得额", "税率(%)", "速算扣除数"},
    {"1", "不超过1500元的", "3", "0"},
    {"2", "超过1500元至4,500元的部分", "10", "105"},
    {"3", "超过4,500元至9,000元的部分", "20", "555"},
    {"4", "超过9,000元至35,000元的部分", "25", "1,005"},
    {"5", "超过35,000元至55,000元的部分", "30", "2,755"},
    {"6", "超过55,000元至80,000元的部分", "35", "5,505"},
    {"7", "超过80,000元的部分", "45", "13,505"},
}};

// The inside of a cell, between its rules.
QRect Cell(int column, int row)
{
    return QRect(QPoint(RuleX[column] + 1, RuleY[row] + 1),
                 QPoint(RuleX[column + 1] - 1, RuleY[row + 1] - 1));
}

void PaintRules(QImage& picture)
{
    // No antialiasing: each rule is exactly one black pixel of the layout
    // wide, whole device pixels at every scale.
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
void PaintRow(QImage& picture, int row, const QFont& font, const QFont& figures)
{
    const int scale = ScaleOf(picture);
    const TGlyphStamp reference(QStringLiteral("超额"), font, font, scale);
    const qreal baseline = reference.CentredIn(Cell(0, row)).y() + reference.InkAscent();
    for (int column = 0; column < 4; ++column) {
        const TGlyphStamp text(QString::fromUtf8(Rows[row][column]), font, figures, scale);
        const QPointF at(text.CentredIn(Cell(column, row)).x(), baseline - text.InkAscent());
        text.Paint(picture, at, Qt::black);
    }
}

}  // namespace

QImage DrawTaxTable(int scale)
{
    QImage picture = NewCanvas(TaxTableWidth, TaxTableHeight, scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(Cell(0, 0).united(Cell(3, 0)), skin::TableHeader);
    PaintRules(picture);

    PaintRow(picture, 0, TableHeaderFont(), TableHeaderFont());
    for (int row = 1; row < int(Rows.size()); ++row)
        PaintRow(picture, row, TableTextFont(), TableFiguresFont());
    return picture;
}

}  // namespace quorvane
