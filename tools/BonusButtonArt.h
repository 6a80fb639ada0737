// SPDX-License-Identifier: GPL-3.0-or-later
// The large year-end bonus button: a red-brown rosette bearing a yellow "奖"
// on a tile of sky blue a little deeper than the title band around it.
#pragma once

#include <QImage>

namespace quorvane {

QImage DrawBonusButton(int scale = 1);  // 94 x 94, like the salary button

}  // namespace quorvane
