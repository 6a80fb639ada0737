// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures the picture-control tests make for themselves.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace quorvane::test {

// A baseline JPEG of `image` written by libjpeg, in colour or in grey. Colour
// is halved both ways (libjpeg's 4:2:0) unless `fullColour` keeps it at full
// resolution (4:4:4), as in the skin's pictures.
QByteArray EncodeJpeg(const QImage& image, int quality, bool grey = false, bool fullColour = false);

// An image of one flat colour.
QImage FlatImage(int width, int height, QColor colour);

}  // namespace quorvane::test
