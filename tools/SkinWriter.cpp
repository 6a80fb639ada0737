// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkinWriter.h"

#include "IcoWriter.h"
#include "SkinCanvas.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

// Ends the whole process at the first failure, so callers need no error path and files written
// before it stay in the folder.
void Check(bool written, const QString& name)
{
    if (!written) {
        std::fprintf(stderr, "make_skin: could not write %s\n", qPrintable(name));
        std::exit(EXIT_FAILURE);
    }
}

// The images side by side, in the layout's pixels at their scale; each
// keeps its own alpha.
QImage ComposeStrip(const std::vector<QImage>& images)
{
    // The first image sets the cell size and scale for the whole strip, so there must be at least
    // one image and all must share its size.
    const QSize cell = LayoutSize(images.front());
    const int scale = ScaleOf(images.front());
    QImage strip = NewCanvas(cell.width() * int(images.size()), cell.height(), scale, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    // Source mode copies colour and alpha as they are instead of blending them with what the strip
    // holds.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t i = 0; i < images.size(); ++i)
        painter.drawImage(int(i) * cell.width(), 0, images[i]);
    return strip;
}

}  // namespace

void TSkinWriter::Jpeg(const QString& name, const QImage& picture, const TJpegSettings& settings)
{
    Check(WriteJpeg(picture, Path(name), settings), name);
}

void TSkinWriter::ImageList(const TSkinList& looks, const std::vector<QImage>& images)
{
    const QString name = ScaledName(QLatin1String(looks.File), ScaleOf(images.front()));
    // Sizes are compared in the layout's pixels, so one list entry serves each scale. Only the
    // count and the first image's size are tested.
    if (int(images.size()) != looks.Count || LayoutSize(images.front()) != QSize(looks.Width, looks.Height)) {
        std::fprintf(stderr, "make_skin: the images of %s are not its looks\n", qPrintable(name));
        std::exit(EXIT_FAILURE);
    }
    Png(name, ComposeStrip(images));
}

QByteArray TSkinWriter::Png(const QString& name, const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means the bytes returned are the very ones written to the file.
    Check(picture.save(&buffer, "PNG"), name);
    QFile file(Path(name));
    // The write is tried only once the file is open, and a short write counts as a failure.
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), name);
    return bytes;
}

void TSkinWriter::Ico(const QString& name, const std::vector<QImage>& images, const QByteArray& png256)
{
    Check(WriteIco(images, png256, Path(name)), name);
}

}  // namespace quorvane
