// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that maps the faces named by the window layouts to fonts that
// are installed. On Windows a layout face is its own name; elsewhere it is the
// closest face shipped by Debian, named without asking what is installed:
//   "MS Sans Serif" -> Liberation Sans, Chinese characters from AR PL SungtiL GB
//   "宋体"           -> AR PL SungtiL GB (a Song face)
//   "仿宋"           -> AR PL KaitiM GB (Kai, the nearest to FangSong)
// A face the table does not know is asked for by its name alone.
#pragma once

#include <QFont>
#include <QString>

#include <functional>

namespace quorvane {

// The font for `face` with a character height of `pixelHeight` pixels (the
// em size, as the layouts measure it at 96 dots per inch: 11 px is 8 pt).
//   LayoutFont("宋体", 16, false) -> families {"AR PL SungtiL GB"}, 16 px (not on Windows)
QFont LayoutFont(const QString& face, int pixelHeight, bool bold);

// Runs `make` with `font` lent as the application's default font, given back
// before it returns. Qt's text controls (a line edit, a selectable label) lay
// out their empty text once in the default font while they are made, before
// they take their own: lent a face the window has open anyway, they make the
// font system match and open no other. No widget hears of the loan.
void WithDefaultFont(const QFont& font, const std::function<void()>& make);

}  // namespace quorvane
