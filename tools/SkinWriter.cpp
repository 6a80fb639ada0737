// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkinWriter.h"

#include "BmpWriter.h"
#include "IcoWriter.h"
#include "ImageGrid.h"
#include "SkinCanvas.h"

#include <QBuffer>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

void Check(bool written, const QString& name)
{
    if (!written) {
        std::fprintf(stderr, "make_skin: could not write %s\n", qPrintable(name));
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace

void TSkinWriter::Jpeg(const QString& name, const QImage& picture, const TJpegSettings& settings)
{
    Check(WriteJpeg(picture, Path(name), settings), name);
}

void TSkinWriter::ImageList(const QString& name, const std::vector<QImage>& images)
{
    const QImage grid = ComposeGrid(images);
    const int scale = ScaleOf(images.front());
    const QString gridName = ScaledName(name + QStringLiteral(".bmp"), scale);
    const QString maskName = ScaledName(name + QStringLiteral("_mask.bmp"), scale);
    Check(WriteBmp32(grid, Path(gridName)), gridName);
    Check(WriteBmp1(OpaqueMask(grid.size()), Path(maskName)), maskName);
}

QByteArray TSkinWriter::Png(const QString& name, const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Check(picture.save(&buffer, "PNG"), name);
    QFile file(Path(name));
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), name);
    return bytes;
}

void TSkinWriter::Ico(const QString& name, const std::vector<QImage>& images, const QByteArray& png256)
{
    Check(WriteIco(images, png256, Path(name)), name);
}

}  // namespace quorvane
