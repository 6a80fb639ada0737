// SPDX-License-Identifier: GPL-3.0-or-later
#include "USkin.h"

#include "UBmpImage.h"
#include "UJpegImage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <QTransform>
#include <QtGlobal>

namespace quorvane {
namespace {

constexpr int GridColumns = 4;

[[noreturn]] void StopOnBrokenPicture(const QString& name, const char* reason)
{
    qFatal("Quorvane cannot show its embedded picture \"%s\": %s. The program is built wrongly.",
           qUtf8Printable(name), reason);
}

QString ResourcePath(const QString& name)
{
    return QStringLiteral(":/skin/") + name;
}

// The embedded file as it lies in the program: uncompressed resources are read
// in place, without a copy.
QByteArray SkinFile(const QString& name)
{
    const QResource resource(ResourcePath(name));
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

// "close.jpg" -> "close@2x.jpg", Qt's naming of a picture for dense screens.
QString DoubleName(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

bool HasDouble(const QString& name)
{
    return QFile::exists(ResourcePath(DoubleName(name)));
}

TImageList CutImageList(const QString& gridName, const QString& maskName, int width, int height, int count)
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

std::function<std::vector<TPicturePiece>()> SkinDoublePieces(const QString& name, const QRegion& shown)
{
    if (!HasDouble(name))
        return {};
    return [name, shown] {
        std::vector<TPicturePiece> pieces =
            SkinPicturePieces(DoubleName(name), QTransform::fromScale(2, 2).map(shown));
        for (TPicturePiece& piece : pieces)
            piece.Pixels.setDevicePixelRatio(2.0);
        return pieces;
    };
}

TPicture SkinPictureLooks(const QString& name)
{
    if (!HasDouble(name))
        return SkinPicture(name);
    const auto loadDouble = [name] { return SkinPicture(DoubleName(name)); };
    if (!IsJpeg(name))
        return TPicture(SkinPicture(name), loadDouble);
    // Its size from the headers, so that a dense screen, drawing only the
    // dense look, never decodes this one.
    const std::optional<QSize> size = JpegSize(SkinFile(name));
    if (!size || size->isEmpty())
        StopOnBrokenPicture(name, "its size cannot be read");
    return TPicture(
        *size, [name] { return SkinPicture(name); }, loadDouble);
}

TImageList SkinImageList(const QString& gridName, const QString& maskName, int width, int height, int count)
{
    TImageList list = CutImageList(gridName, maskName, width, height, count);
    if (HasDouble(gridName) && HasDouble(maskName)) {
        list.SetDoubleList([=] {
            return CutImageList(DoubleName(gridName), DoubleName(maskName), 2 * width, 2 * height, count);
        });
    }
    return list;
}

}  // namespace quorvane
