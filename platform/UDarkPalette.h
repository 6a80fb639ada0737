// SPDX-License-Identifier: GPL-3.0-or-later
// The palette a dark desktop theme hands every program, close to qt6ct's
// "darker" and Breeze Dark: light text on dark grey, dark fields, a blue
// selection. The windows keep the skin's colours (USkinPalette.h) whatever
// the desktop's palette; the look tests and the snapshot command draw them
// under this one to show that they do, so every role a window could take
// from the desktop differs here from a light theme's:
//   DarkDesktopPalette().color(QPalette::Base)        -> #2A2A2A (a light theme's: white)
//   DarkDesktopPalette().color(QPalette::ToolTipBase) -> #2A2A2A (a light theme's: pale yellow)
#pragma once

#include <QPalette>

namespace quorvane {

QPalette DarkDesktopPalette();

}  // namespace quorvane
