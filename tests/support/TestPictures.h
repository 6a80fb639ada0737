// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures the picture-control tests make for themselves. A suite that
// includes this links libjpeg.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <cstdio>  // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace quorvane::test {

// A baseline JPEG of `image` written by libjpeg, in colour or in grey. Colour
// is halved both ways (libjpeg's 4:2:0) unless `fullColour` keeps it at full
// resolution (4:4:4), as in the skin's pictures.
inline QByteArray EncodeJpeg(const QImage& image, int quality, bool grey = false, bool fullColour = false)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);  // a failure here is a broken test: exiting is fine
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (fullColour) {
        cinfo.comp_info[0].h_samp_factor = 1;
        cinfo.comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(rgb.width()) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uchar* in = rgb.constScanLine(static_cast<int>(cinfo.next_scanline));
        for (int x = 0; x < rgb.width(); ++x) {
            if (grey)
                row[static_cast<size_t>(x)] =
                    static_cast<JSAMPLE>(qGray(in[3 * x], in[3 * x + 1], in[3 * x + 2]));
            else
                for (int c = 0; c < 3; ++c)
                    row[static_cast<size_t>(3 * x + c)] = in[3 * x + c];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return jpeg;
}

// An image of one flat colour.
inline QImage FlatImage(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace quorvane::test
