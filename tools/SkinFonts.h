// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that chooses the fonts of the skin: face, pixel size, weight
// and hinting of every text drawn into a picture. The faces are the free
// stand-ins installed by scripts/setup.sh: "AR PL SungtiL GB" for the Song
// face (宋体), "Liberation Serif" as its companion for digits, and
// "Liberation Sans" for Latin signs. Sizes are in pixels, not points, so a
// picture looks the same whatever the screen's resolution.
#pragma once

#include <QFont>

namespace quorvane {

QFont PanelButtonFont();     // "计算", "填写": bold, ink about 29 x 14
QFont ChooserCaptionFont();  // "工资", "年终奖": bold, about 12 pixels high
QFont RosetteFont();         // the large "奖" on the bonus button
QFont CalendarFont();        // the "年" on the calendar page of the annual tile
QFont YenFont();             // the yen sign on the salary coin
QFont TableHeaderFont();     // header row of the tax table: bold, about 15 pixels
QFont TableTextFont();       // other rows: regular, about 12 pixels
// Digits and punctuation inside the table's rows. The Song face draws them
// with hairline strokes that fade to grey at 12 pixels; a Times-style serif,
// the usual partner of Song in Chinese typesetting, keeps them black and crisp.
QFont TableFiguresFont();

// Checks every face before any picture is drawn and stops the program with a
// message on stderr if one is missing: a fallback face must never reach a picture.
void RequireSkinFonts();

}  // namespace quorvane
