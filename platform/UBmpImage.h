// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the skin's Windows bitmaps (the image lists and their masks) without
// Qt's image readers: the format is known, so nothing has to guess it, and no
// image plug-in is looked up or loaded for it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace quorvane {

// Decodes an uncompressed Windows bitmap (BITMAPINFOHEADER or a later header,
// BI_RGB, rows bottom-up or top-down) of 1, 24 or 32 bits per pixel into a
// QImage of Format_RGB32: 1-bit pixels take their two palette colours, and
// the fourth byte of 32-bit pixels is ignored, as Windows ignores it in BI_RGB
// bitmaps. Anything else (another compression or depth, a truncated file, a
// palette index without its entry) gives std::nullopt.
//   DecodeBmp(<imglist_top.bmp>)      -> a 120 x 90 RGB32 image
//   DecodeBmp(<imglist_top_mask.bmp>) -> a 120 x 90 RGB32 image, black and white
std::optional<QImage> DecodeBmp(const QByteArray& bmp);

}  // namespace quorvane
