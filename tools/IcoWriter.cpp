// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcoWriter.h"

#include "BmpWriter.h"
#include "LittleEndian.h"

#include <QFile>

namespace quorvane {

namespace {

constexpr int DirectoryHeaderSize = 6;
constexpr int DirectoryEntrySize = 16;
constexpr int PngSide = 256;

// The DIB form of an icon image: a header of doubled height, the colour rows,
// then the AND mask with 1 where the pixel is (mostly) transparent, for
// readers that do not look at the alpha channel.
QByteArray IconDib(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray colour = Dib32Rows(argb);
    const QByteArray mask = Dib1Rows(argb.width(), argb.height(),
                                     [&argb](int x, int y) { return qAlpha(argb.pixel(x, y)) < 128; });
    return DibHeader(argb.width(), argb.height(), 32, int(colour.size() + mask.size()), 0, 2) + colour + mask;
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
