// SPDX-License-Identifier: GPL-3.0-or-later
#include "SealIconArt.h"

#include "SkinColours.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace quorvane {

namespace {

// The seal on a 32 x 32 grid: '#' is red. A three-cell frame; the character's
// strokes are two cells wide and run into the frame where they reach it, as
// cut seals do. Every size is this one drawing, scaled.
constexpr int GridSide = 32;
constexpr std::array<const char*, GridSide> Grid{
    "################################", "################################",
    "################################", "###....##........##.....##...###",
    "###....##........##.....##...###", "###.########.....##.....##...###",
    "###.########.....##.....##...###", "###....##....................###",
    "###....##....................###", "###....##.......###########..###",
    "#############...###########..###", "#############...##.......##..###",
    "###....##.......##.......##..###", "###....##.......##.......##..###",
    "###....##.......##.......##..###", "###.########....##.......##..###",
    "###.########....###########..###", "###.##.##.##....###########..###",
    "###.##.##.##......##...##....###", "###.##.##.##......##...##....###",
    "###.##.##.##......##...##....###", "###.##.##.##......##...##....###",
    "###.##.##.##...#####...##....###", "###.##.##.##...#####...##....###",
    "###.##.##.##...##......#########", "###.##.##.##...##......#########",
    "###.##.##.##...##............###", "###.##.##.##...##............###",
    "###.##.##.##...##............###", "################################",
    "################################", "################################",
};

// The seal's corners are slightly rounded, so the smallest sizes soften there.
constexpr double CornerCells = 2.0;

QPainterPath GridShape()
{
    QPainterPath cells;
    for (int y = 0; y < GridSide; ++y) {
        for (int x = 0; x < GridSide; ++x) {
            if (Grid[y][x] == '#')
                cells.addRect(x, y, 1, 1);
        }
    }
    QPainterPath outer;
    outer.addRoundedRect(0, 0, GridSide, GridSide, CornerCells, CornerCells);
    // Union first: adjacent cells become one outline, so no hairline seams show
    // between them when the grid is scaled to a size that cuts through pixels.
    return cells.simplified().intersected(outer);
}

}  // namespace

QImage DrawSealIcon(int side)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(side) / GridSide, double(side) / GridSide);
    painter.fillPath(GridShape(), skin::SealRed);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quorvane
