// SPDX-License-Identifier: GPL-3.0-or-later
// The large salary button: a glossy orange coin with a yen sign over the title
// band's own pale blue, so the button seems to sit on the band.
#pragma once

#include <QImage>
#include <QPoint>

namespace quorvane {

constexpr int ChooserSide = 94;
constexpr QPoint SalaryButtonPlace(4, 26);  // where the main window puts the button on the title band

QImage DrawSalaryButton(const QImage& titleBand);

}  // namespace quorvane
