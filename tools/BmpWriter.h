// SPDX-License-Identifier: GPL-3.0-or-later
// Windows bitmap (BMP/DIB) output for the image lists and the icon. Qt's own
// writer turns 32-bit images into 24-bit files and cannot be told otherwise, and
// the image lists are stored as 32-bit colour plus a 1-bit mask, so both are written here.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quorvane {

// BITMAPINFOHEADER (40 bytes) followed by the pixel rows, bottom row first.
// `heightFactor` 2 gives the doubled height that icon images declare.
QByteArray DibHeader(int width, int height, int bitsPerPixel, int imageBytes, int paletteSize,
                     int heightFactor = 1);

// Pixel rows of a 32-bit DIB: blue, green, red, alpha, bottom row first.
// `picture` is converted to straight (not premultiplied) ARGB.
QByteArray Dib32Rows(const QImage& picture);

// Pixel rows of a 1-bit DIB, each padded to four bytes, bottom row first;
// bit 1 where `isSet(x, y)` is true.
template <typename Predicate>
QByteArray Dib1Rows(int width, int height, Predicate isSet)
{
    const int stride = ((width + 31) / 32) * 4;
    QByteArray rows(stride * height, '\0');
    for (int y = 0; y < height; ++y) {
        char* row = rows.data() + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            if (isSet(x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return rows;
}

// A 32-bit BI_RGB file; the fourth byte of each pixel carries the alpha
// (255 for opaque pictures), which readers of plain 32-bit bitmaps ignore.
bool WriteBmp32(const QImage& picture, const QString& path);

// A 1-bit file with palette entry 0 black and 1 white; a pixel is white where
// `white` has a non-black pixel (any format).
bool WriteBmp1(const QImage& white, const QString& path);

}  // namespace quorvane
