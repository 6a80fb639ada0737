// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpWriter.h"

#include "LittleEndian.h"

#include <QFile>

namespace quorvane {

namespace {

// Serialises pictures as uncompressed Windows bitmaps of 32 bits or 1 bit per pixel. Each writer
// builds its pixel rows first, because both headers state sizes that depend on them, then joins
// file header, info header, palette if there is one, and rows, and writes the result in one go.
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int PixelsPerMetre = 3780;  // 96 dots per inch

// `fileSize` covers headers, palette and rows: a 2 by 2 picture at 32 bits has 16 bytes of rows,
// so its offset is 54 and its size 70.
QByteArray FileHeader(int fileSize, int pixelOffset)
{
    QByteArray out;
    out.append("BM");
    PutU32(out, std::uint32_t(fileSize));
    PutU32(out, 0);  // two reserved words
    PutU32(out, std::uint32_t(pixelOffset));
    return out;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

}  // namespace

// The factor changes only the declared height; `imageBytes` is stored as the caller counted it.
QByteArray DibHeader(int width, int height, int bitsPerPixel, int imageBytes, int paletteSize,
                     int heightFactor)
{
    QByteArray out;
    PutU32(out, InfoHeaderSize);
    PutS32(out, width);
    PutS32(out, height * heightFactor);  // positive: rows are stored bottom first
    PutU16(out, 1);                      // planes
    PutU16(out, std::uint16_t(bitsPerPixel));
    PutU32(out, 0);  // BI_RGB, no compression
    PutU32(out, std::uint32_t(imageBytes));
    PutS32(out, PixelsPerMetre);
    PutS32(out, PixelsPerMetre);
    PutU32(out, std::uint32_t(paletteSize));
    PutU32(out, 0);  // all palette entries are important
    return out;
}

QByteArray Dib32Rows(const QImage& picture)
{
    // The conversion guarantees one QRgb per pixel, which the cast below relies on. Four-byte
    // pixels also keep each row a multiple of four bytes, so no padding is added.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray rows;
    rows.reserve(argb.width() * argb.height() * 4);
    for (int y = argb.height() - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            PutU8(rows, std::uint8_t(qBlue(line[x])));
            PutU8(rows, std::uint8_t(qGreen(line[x])));
            PutU8(rows, std::uint8_t(qRed(line[x])));
            PutU8(rows, std::uint8_t(qAlpha(line[x])));
        }
    }
    return rows;
}

bool WriteBmp32(const QImage& picture, const QString& path)
{
    const QByteArray rows = Dib32Rows(picture);
    const int offset = FileHeaderSize + InfoHeaderSize;
    return WriteFile(path, FileHeader(offset + int(rows.size()), offset) +
                               DibHeader(picture.width(), picture.height(), 32, int(rows.size()), 0) + rows);
}

bool WriteBmp1(const QImage& white, const QString& path)
{
    const QImage rgb = white.convertToFormat(QImage::Format_RGB32);
    // The mask drops the alpha byte, which is 0xFF in this format; with it kept, black pixels
    // would count as set too.
    const QByteArray rows = Dib1Rows(rgb.width(), rgb.height(),
                                     [&rgb](int x, int y) { return (rgb.pixel(x, y) & 0xFFFFFF) != 0; });
    QByteArray palette;
    PutU32(palette, 0x00000000);  // entry 0: black
    PutU32(palette, 0x00FFFFFF);  // entry 1: white
    const int offset = FileHeaderSize + InfoHeaderSize + int(palette.size());
    return WriteFile(path, FileHeader(offset + int(rows.size()), offset) +
                               DibHeader(rgb.width(), rgb.height(), 1, int(rows.size()), 2) + palette + rows);
}

}  // namespace quorvane
