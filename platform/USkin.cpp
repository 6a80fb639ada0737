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

QString ResourcePath(const QString& name)
{
    return QStringLiteral(":/skin/") + name;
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
    QFile file(ResourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        StopOnBrokenPicture(name, "it is missing from the resources");
    const std::optional<QImage> picture = Decode(name, file.readAll());
    if (!picture)
        StopOnBrokenPicture(name, "it cannot be decoded");
    return *picture;
}

TPicture SkinPictureLooks(const QString& name)
{
    if (!HasDouble(name))
        return SkinPicture(name);
    return TPicture(SkinPicture(name), [name] { return SkinPicture(DoubleName(name)); });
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
