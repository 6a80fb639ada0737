// SPDX-License-Identifier: GPL-3.0-or-later
#include "USkin.h"

#include "UJpegImage.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace quorvane {
namespace {

constexpr int GridColumns = 4;

[[noreturn]] void StopOnBrokenPicture(const QString& name, const char* reason)
{
    qFatal("Quorvane cannot show its embedded picture \"%s\": %s. The program is built wrongly.",
           qUtf8Printable(name), reason);
}

// BMP and PNG have readers built into Qt itself; naming the format keeps Qt from
// probing its plug-ins. JPEG goes through libjpeg.
std::optional<QImage> Decode(const QString& name, const QByteArray& data)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return DecodeJpeg(data);
    if (suffix != QLatin1String("bmp") && suffix != QLatin1String("png"))
        return std::nullopt;
    QImage image = QImage::fromData(data, suffix == QLatin1String("bmp") ? "BMP" : "PNG");
    if (image.isNull())
        return std::nullopt;
    return image;
}

}  // namespace

QImage SkinPicture(const QString& name)
{
    QFile file(QStringLiteral(":/skin/") + name);
    if (!file.open(QIODevice::ReadOnly))
        StopOnBrokenPicture(name, "it is missing from the resources");
    const std::optional<QImage> picture = Decode(name, file.readAll());
    if (!picture)
        StopOnBrokenPicture(name, "it cannot be decoded");
    return *picture;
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
