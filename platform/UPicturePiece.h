// SPDX-License-Identifier: GPL-3.0-or-later
// A piece of a picture that is decoded only where it can be seen.
#pragma once

#include <QImage>
#include <QRect>

namespace quorvane {

// The pixels of one rectangle of a picture, and where that rectangle lies in
// it (in the picture's own pixels, whatever the device pixel ratio of Pixels).
struct TPicturePiece {
    QRect Rect;
    QImage Pixels;
};

}  // namespace quorvane
