// SPDX-License-Identifier: GPL-3.0-or-later
// The "picture" and "imagelist" modes: embedded pictures exactly as the
// windows get them, through SkinPicture, SkinImageList and ShowListImage.
#include "SnapshotModes.h"
#include "UImage.h"
#include "UImageList.h"
#include "USkin.h"

#include <QFile>
#include <QPainter>

namespace quorvane::snapshot {
namespace {

constexpr int MaxListImages = 64;

bool IsEmbedded(const QString& name)
{
    return QFile::exists(QStringLiteral(":/skin/") + name);
}

std::optional<int> PositiveNumber(const QString& text, int largest)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > largest)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<QImage> RenderPicture(const QStringList& arguments, QTextStream& error)
{
    const QString& name = arguments[0];
    if (!IsEmbedded(name)) {
        error << "no embedded picture named " << name << '\n';
        return std::nullopt;
    }
    return SkinPicture(name);
}

// The list's images left to right, each drawn into a bitmap of its own as a
// button receives it; what they leave transparent stays transparent.
std::optional<QImage> RenderImageList(const QStringList& arguments, QTextStream& error)
{
    if (!IsEmbedded(arguments[0])) {
        error << "no embedded picture named " << arguments[0] << '\n';
        return std::nullopt;
    }
    const std::optional<int> width = PositiveNumber(arguments[1], 4096);
    const std::optional<int> height = PositiveNumber(arguments[2], 4096);
    const std::optional<int> count = PositiveNumber(arguments[3], MaxListImages);
    if (!width || !height || !count) {
        error << "width and height must be whole numbers from 1, count from 1 to " << MaxListImages << '\n';
        return std::nullopt;
    }
    const QByteArray file = arguments[0].toLatin1();
    TImageList list = SkinImageList(TSkinList{file.constData(), *width, *height, *count});
    QImage strip(*count * *width, *height, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    TImage button;
    for (int i = 0; i < *count; ++i) {
        ShowListImage(&button, &list, i);
        painter.drawImage(i * *width, 0, button.Picture());
    }
    return strip;
}

}  // namespace quorvane::snapshot
