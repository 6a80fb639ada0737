// SPDX-License-Identifier: GPL-3.0-or-later
// The third large button of the title band, which chooses the calculator of
// the current rules: a desk calendar whose page bears "年", the whole year,
// standing on the title band itself like the salary coin, captioned "综合所得".
// Its three looks share the band's pixels at their edges, so none of them
// shows a seam.
#pragma once

#include <QImage>
#include <QPoint>

namespace quorvane {

constexpr QPoint AnnualTilePlace(202, 26);  // where the main window puts the tile on the title band

enum class TTileLook {
    Resting,
    Pressed,  // the calendar sunk a pixel down and right, and darker
    Lit,      // under the pointer: the calendar and caption lighter, in a soft glow
};

QImage DrawAnnualTile(const QImage& titleBand, TTileLook look);  // 94 x 94 at the band's scale

}  // namespace quorvane
