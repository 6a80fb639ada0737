// SPDX-License-Identifier: GPL-3.0-or-later
// The 75 x 29 buttons of the calculator panels: a rounded gold button at rest,
// an orange one while pressed, with a two-character caption in dark brown.
#pragma once

#include <QImage>
#include <QString>

namespace quorvane {

constexpr int PanelButtonWidth = 75;
constexpr int PanelButtonHeight = 29;

QImage DrawPanelButton(const QString& caption, bool pressed, int scale = 1);

}  // namespace quorvane
