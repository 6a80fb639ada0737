// SPDX-License-Identifier: GPL-3.0-or-later
// The close and minimise buttons in the title band's top-right corner, each in
// its normal look (which carries the window's outline) and its hover look
// (flat colour, no outline, so the outline breaks while the pointer is there).
#pragma once

#include <QImage>

namespace quorvane {

constexpr int TopButtonSide = 30;

QImage DrawCloseButton(bool hover, int scale = 1);
QImage DrawMiniButton(bool hover, int scale = 1);

}  // namespace quorvane
