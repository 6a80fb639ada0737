// SPDX-License-Identifier: GPL-3.0-or-later
// The three pictures that make the main window's surface: the title band, the
// white body and the bottom bar. Together their edges draw the window's outline.
#pragma once

#include <QImage>

namespace quorvane {

constexpr int WindowWidth = 933;
constexpr int TitleHeight = 121;
constexpr int BodyHeight = 462;
constexpr int BodyShownHeight = 439;  // the window shows the body down to here, then the bar
constexpr int BarHeight = 23;

// Sizes in the layout's pixels; `scale` times as many device pixels.
QImage DrawTitleBand(int scale = 1);  // 933 x 121
QImage DrawBody(int scale = 1);       // 933 x 462, its last 23 rows a copy of the bottom bar
QImage DrawBottomBar(int scale = 1);  // 933 x 23

}  // namespace quorvane
