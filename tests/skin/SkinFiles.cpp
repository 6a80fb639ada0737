// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkinFiles.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace quorvane::skintest {

QByteArray ResourceBytes(const QString& name)
{
    QFile file(QStringLiteral(":/skin/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

TJpegInfo DecodeJpeg(const QByteArray& jpeg)
{
    TJpegInfo info;
    if (jpeg.isEmpty())
        return info;
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    // The default handler prints libjpeg's message and ends the run: a broken
    // committed picture stops the tests loudly.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    info.Baseline = !jpeg_has_multiple_scans(&cinfo) && !cinfo.progressive_mode && cinfo.data_precision == 8;
    info.Components = cinfo.num_components;
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    QImage picture(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = picture.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    info.Picture = picture;
    return info;
}

QImage SkinJpeg(const QString& name)
{
    return DecodeJpeg(ResourceBytes(name)).Picture;
}

QImage SkinImage(const QString& name)
{
    return QImage::fromData(ResourceBytes(name));
}

int ChannelDistance(QColor a, QColor b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

}  // namespace quorvane::skintest
