// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons of the calculator panels: a rounded gold button at rest, an
// orange one while pressed, with a two-character caption in dark brown; 75 x 29
// for the actions, 60 x 24 for the small button that stands beside an entry
// field of that height.
#pragma once

#include <QImage>
#include <QString>

namespace quorvane {

constexpr int PanelButtonWidth = 75;
constexpr int PanelButtonHeight = 29;
constexpr int SmallButtonWidth = 60;
constexpr int SmallButtonHeight = 24;

QImage DrawPanelButton(const QString& caption, bool pressed, int scale = 1);
QImage DrawSmallButton(const QString& caption, bool pressed, int scale = 1);

}  // namespace quorvane
