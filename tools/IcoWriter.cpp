// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcoWriter.h"

#include "LittleEndian.h"

#include <QFile>

namespace quorvane {

namespace {

constexpr int DirectoryHeaderSize = 6;
constexpr int DirectoryEntrySize = 16;
constexpr int PngSide = 256;
constexpr int InfoHeaderSize = 40;
constexpr int PixelsPerMetre = 3780;  // 96 dots per inch

// BITMAPINFOHEADER (40 bytes) of an icon image: the declared height is
// doubled, covering the colour rows and the AND mask after them.
QByteArray IconDibHeader(int side, int imageBytes)
{
    QByteArray out;
    PutU32(out, InfoHeaderSize);
    PutS32(out, side);
    PutS32(out, 2 * side);  // positive: rows are stored bottom first
    PutU16(out, 1);         // planes
    PutU16(out, 32);        // bits per pixel
    PutU32(out, 0);         // BI_RGB, no compression
    PutU32(out, std::uint32_t(imageBytes));
    PutS32(out, PixelsPerMetre);
    PutS32(out, PixelsPerMetre);
    PutU32(out, 0);  // no palette
    PutU32(out, 0);  // all palette entries are important
    return out;
}

// Blue, green, red, alpha, bottom row first.
QByteArray ColourRows(const QImage& argb)
{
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

// One bit a pixel, rows padded to four bytes, bottom row first: 1 where the
// pixel is (mostly) transparent.
QByteArray MaskRows(const QImage& argb)
{
    const int stride = ((argb.width() + 31) / 32) * 4;
    QByteArray rows(stride * argb.height(), '\0');
    for (int y = 0; y < argb.height(); ++y) {
        char* row = rows.data() + (argb.height() - 1 - y) * stride;
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return rows;
}

// The DIB form of an icon image: a header of doubled height, the colour rows,
// then the AND mask with 1 where the pixel is (mostly) transparent, for
// readers that do not look at the alpha channel.
QByteArray IconDib(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray colour = ColourRows(argb);
    const QByteArray mask = MaskRows(argb);
    return IconDibHeader(argb.width(), int(colour.size() + mask.size())) + colour + mask;
}

void PutEntry(QByteArray& out, int side, int bytes, int offset)
{
    PutU8(out, std::uint8_t(side >= PngSide ? 0 : side));  // 0 stands for 256
    PutU8(out, std::uint8_t(side >= PngSide ? 0 : side));
    PutU8(out, 0);    // no palette
    PutU8(out, 0);    // reserved
    PutU16(out, 1);   // colour planes
    PutU16(out, 32);  // bits per pixel
    PutU32(out, std::uint32_t(bytes));
    PutU32(out, std::uint32_t(offset));
}

}  // namespace

bool WriteIco(const std::vector<QImage>& images, const QByteArray& png256, const QString& path)
{
    std::vector<QByteArray> bodies;
    for (const QImage& image : images)
        bodies.push_back(image.width() == PngSide && !png256.isEmpty() ? png256 : IconDib(image));

    QByteArray out;
    PutU16(out, 0);  // reserved
    PutU16(out, 1);  // resource type: icon
    PutU16(out, std::uint16_t(images.size()));
    int offset = DirectoryHeaderSize + DirectoryEntrySize * int(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        PutEntry(out, images[i].width(), int(bodies[i].size()), offset);
        offset += int(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out += body;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(out) == out.size();
}

}  // namespace quorvane
