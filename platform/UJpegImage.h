// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding of the skin's JPEG pictures with libjpeg, independent of Qt's image plug-ins,
// so the program shows its pictures on any machine whatever plug-ins are installed.
#pragma once

#include <QByteArray>
#include "UPicturePiece.h"

#include <QImage>
#include <QRegion>
#include <optional>
#include <vector>

namespace quorvane {

// Decodes a whole JPEG file held in memory into a QImage of Format_RGB888.
// Grey-scale files come out grey in RGB888. Anything libjpeg cannot read, and any
// file it would only read by patching over damage (a truncated stream, stray bytes),
// gives std::nullopt; nothing is printed and the program never stops here.
//   DecodeJpeg(<a 30 x 30 baseline JPEG>)  -> a 30 x 30 RGB888 image
//   DecodeJpeg(<the same file cut in half>) -> std::nullopt
std::optional<QImage> DecodeJpeg(const QByteArray& jpeg);

// The size of a JPEG picture, read from its headers without decoding a pixel;
// std::nullopt where libjpeg cannot read them.
//   JpegSize(<a 30 x 30 baseline JPEG>) -> 30 x 30
std::optional<QSize> JpegSize(const QByteArray& jpeg);

// Decodes only the pixels of `region` (in the picture's pixels), one RGB888 piece
// per rectangle of the region, with exactly the values DecodeJpeg gives there.
// Rows above and between the rectangles are skipped, rows below the last one
// are not read at all, and columns outside them are not turned into pixels, so
// a picture that is mostly covered costs little more than what shows. Each
// distinct band of columns reads the compressed data once down to its lowest
// rectangle. A region reaching outside the picture, or a file libjpeg refuses
// in the part that is read, gives std::nullopt.
//   DecodeJpegRegion(<933 x 462 body>, QRegion(0, 0, 933, 3) + QRegion(0, 3, 8, 425))
//     -> pieces {(0,0 933x3), (0,3 8x425)}
std::optional<std::vector<TPicturePiece>> DecodeJpegRegion(const QByteArray& jpeg, const QRegion& region);

}  // namespace quorvane
