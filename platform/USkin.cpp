// SPDX-License-Identifier: GPL-3.0-or-later
#include "USkin.h"

#include "UBackground.h"
#include "UJpegImage.h"
#include "USkinFiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <QScreen>
#include <QTransform>
#include <QtGlobal>

namespace quorvane {
namespace {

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
// plug-ins are never looked up: JPEG through libjpeg, PNG (the icon and the
// image lists) through Qt's built-in reader.
std::optional<QImage> Decode(const QString& name, const QByteArray& data)
{
    if (IsJpeg(name))
        return DecodeJpeg(data);
    if (QFileInfo(name).suffix().toLower() != QLatin1String("png"))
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

// The skin folder's listing. Asking for one resource (QFile::exists, QResource)
// reads the size stored in front of its data and so loads that page of the
// program; the listing reads names only, and the dense pictures' data, which
// lies in one piece apart, is never loaded on an ordinary screen.
class TSkinFolder : public QResource {
public:
    TSkinFolder() : QResource(QStringLiteral(":/skin")) {}
    using QResource::children;
};

bool HasDouble(const QString& name)
{
    static const QStringList names = TSkinFolder().children();
    return names.contains(DoubleName(name));
}

// Whether the window will draw the pictures' own looks: its screen is not a
// dense one. Before the application object exists, no screen is dense.
bool DrawsBaseLooks()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr || screen->devicePixelRatio() <= 1.0;
}

// `decode` started on the helper thread: a picture set while the window is
// built is decoded beside the building and is ready by the first paint. The
// first call takes that result and lets go of it; a later one (a picture
// that forgot its pixels) decodes afresh, so nothing keeps the result alive.
template <class TDecoded>
std::function<TDecoded()> DecodeAhead(std::function<TDecoded()> decode)
{
    auto ready = std::make_shared<std::shared_future<TDecoded>>(TBackground::Run(decode));
    return [ready, decode] {
        if (!ready->valid())
            return decode();
        TDecoded decoded = ready->get();
        *ready = {};
        return decoded;
    };
}

// The strip of an image list, checked to hold `count` images of `cell`.
QImage ImageListStrip(const QString& name, QSize cell, int count)
{
    QImage strip = SkinPicture(name);
    if (strip.width() < count * cell.width() || strip.height() < cell.height())
        StopOnBrokenPicture(name, "it is too small for its image list");
    return strip;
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

std::function<std::vector<TPicturePiece>()> SkinBasePieces(const QString& name, const QRegion& shown)
{
    std::function<std::vector<TPicturePiece>()> decode = [name, shown] {
        return SkinPicturePieces(name, shown);
    };
    return DrawsBaseLooks() ? DecodeAhead(std::move(decode)) : decode;
}

std::function<std::vector<TPicturePiece>()> SkinDoublePieces(const QString& name, const QRegion& shown)
{
    if (!HasDouble(name))
        return {};
    std::function<std::vector<TPicturePiece>()> decode = [name, shown] {
        std::vector<TPicturePiece> pieces =
            SkinPicturePieces(DoubleName(name), QTransform::fromScale(2, 2).map(shown));
        for (TPicturePiece& piece : pieces)
            piece.Pixels.setDevicePixelRatio(2.0);
        return pieces;
    };
    return DrawsBaseLooks() ? decode : DecodeAhead(std::move(decode));
}

TPicture SkinPictureLooks(const QString& name)
{
    if (!HasDouble(name))
        return SkinPicture(name);
    const std::function<QImage()> decodeDouble = [name] { return SkinPicture(DoubleName(name)); };
    if (!IsJpeg(name))
        return TPicture(SkinPicture(name), decodeDouble);
    // Its size from the headers, so that a dense screen, drawing only the
    // dense look, never decodes this one.
    const std::optional<QSize> size = JpegSize(SkinFile(name));
    if (!size || size->isEmpty())
        StopOnBrokenPicture(name, "its size cannot be read");
    // The look the screen draws is decoded ahead, the other only if asked for.
    const std::function<QImage()> decode = [name] { return SkinPicture(name); };
    if (DrawsBaseLooks())
        return TPicture(*size, DecodeAhead(decode), decodeDouble);
    return TPicture(*size, decode, DecodeAhead(decodeDouble));
}

TImageList SkinImageList(const TSkinList& looks)
{
    // The looks of a list show only under the pointer or a pressed button:
    // decoded when first drawn, not at start-up.
    const auto strip = [looks](const QString& name, int scale) {
        const QSize cell(scale * looks.Width, scale * looks.Height);
        return TImageList(cell.width(), cell.height(), looks.Count,
                          [=] { return ImageListStrip(name, cell, looks.Count); });
    };
    const QString name = QString::fromLatin1(looks.File);
    TImageList list = strip(name, 1);
    if (HasDouble(name))
        list.SetDoubleList(strip(DoubleName(name), 2));
    return list;
}

}  // namespace quorvane
