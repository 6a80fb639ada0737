// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: a square red seal with the character "税" cut in
// blocky strokes that join its frame; the gaps between strokes are transparent.
#pragma once

#include <QImage>

#include <array>

namespace quorvane {

// The sizes the icon file carries, largest first.
constexpr std::array<int, 7> IconSides{256, 128, 96, 48, 32, 24, 16};

// One square image of the seal, `side` pixels, straight (not premultiplied) ARGB.
QImage DrawSealIcon(int side);

}  // namespace quorvane
