// SPDX-License-Identifier: GPL-3.0-or-later
#include "USkin.h"

#include "UBmpImage.h"
#include "UJpegImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <QtGlobal>

namespace quorvane {
namespace {

constexpr int GridColumns = 4;

[[noreturn]] void StopOnBrokenPicture(const QString& name, const char* reason)
{
    qFatal("Quorvane cannot show its embedded picture \"%s\": %s. The program is built wrongly.",
           qUtf8Printable(name), reason);
}

// The embedded file as it lies in the program: uncompressed resources are read
// in place, without a copy.
QByteArray SkinFile(const QString& name)
{
    const QResource resource(QStringLiteral(":/skin/") + name);
    if (!resource.isValid())
        StopOnBrokenPicture(name, "it is missing from the resources");
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

bool IsJpeg(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

// Each format goes to its own reader, so no reader is guessed and Qt's image
// plug-ins are never looked up: JPEG through libjpeg, the bitmaps of the image
// lists through our own reader, and PNG (the icon) through Qt's built-in one.
std::optional<QImage> Decode(const QString& name, const QByteArray& data)
{
    if (IsJpeg(name))
        return DecodeJpeg(data);
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return DecodeBmp(data);
    if (suffix != QLatin1String("png"))
        return std::nullopt;
    // Told the format, a reader that may still detect formats first offers the
    // file to every image plug-in, loading each of them; one that may not goes
    // straight to the built-in PNG reader.
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

}  // namespace

QImage SkinPicture(const QString& name)
{
    const std::optional<QImage> picture = Decode(name, SkinFile(name));
    if (!picture)
        StopOnBrokenPicture(name, "it cannot be decoded");
    return *picture;
}

std::vector<TPicturePiece> SkinPicturePieces(const QString& name, const QRegion& shown)
{
    const QByteArray file = SkinFile(name);
    std::optional<std::vector<TPicturePiece>> pieces;
    if (IsJpeg(name))
        pieces = DecodeJpegRegion(file, shown);
    if (!pieces)
        StopOnBrokenPicture(name, "it cannot be decoded where it is shown");
    return std::move(*pieces);
}

TImageList SkinImageList(const QString& gridName, const QString& maskName, int width, int height, int count)
{
    const QImage grid = SkinPicture(gridName);
    const QImage mask = SkinPicture(maskName);
    const int rows = (count + GridColumns - 1) / GridColumns;
    const QSize needed(GridColumns * width, rows * height);
    if (grid.width() < needed.width() || grid.height() < needed.height())
        StopOnBrokenPicture(gridName, "it is too small for its image list");
    if (mask.width() < needed.width() || mask.height() < needed.height())
        StopOnBrokenPicture(maskName, "it is too small for its image list");
    return TImageList(width, height, count, grid, mask);
}

}  // namespace quorvane
