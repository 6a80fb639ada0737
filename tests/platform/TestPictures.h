// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures the picture-control tests make for themselves.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace quorvane::test {

// A baseline JPEG of `image` written by libjpeg, in colour or in grey.
QByteArray EncodeJpeg(const QImage& image, int quality, bool grey = false);

// An image of one flat colour.
QImage FlatImage(int width, int height, QColor colour);

}  // namespace quorvane::test
