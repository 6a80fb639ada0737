// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed-size window on a high-density screen smaller than itself: the whole
// window is drawn smaller, through Qt's own scale factor for that screen, so
// that text and pictures are drawn for the smaller size rather than shrunk
// afterwards.
#pragma once

#include <QRect>
#include <QSize>

class QScreen;

namespace quorvane {

// Below this the window's 9-pixel texts would no longer be readable; a screen
// that needs less keeps the window at this scale, its title band on the screen.
inline constexpr double SmallestWindowScale = 0.75;

// The scale at which `window` fits into `available` (both in the same
// pixels): 1 when it fits as it is, else the largest scale in thousandths
// that fits, but never below SmallestWindowScale.
//   FittingScale({933, 583}, {0, 0, 1280, 1024}) -> 1
//   FittingScale({933, 583}, {0, 0, 800, 570})   -> 0.857 (800 / 933 = 0.8574...)
//   FittingScale({933, 583}, {0, 0, 640, 480})   -> 0.75
double FittingScale(QSize window, QRect available);

// Makes every window on `screen` that much smaller that `window` fits its
// available area, but keeps at least one device pixel to a pixel of the
// window's (a screen without high density cannot shrink it); does nothing
// when it fits already. Call before the window is made: the screen's
// geometry changes with it.
void FitScreenToWindow(QScreen* screen, QSize window);

}  // namespace quorvane
