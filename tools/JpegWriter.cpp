// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegWriter.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include <vector>

namespace quorvane {

namespace {

std::vector<unsigned char> Compress(const QImage& rgb, const TJpegSettings& settings)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);  // the default handler exits on a fault, which suits a build tool
    jpeg_create_compress(&cinfo);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, settings.Quality, TRUE);  // TRUE: 8-bit tables, i.e. baseline
    cinfo.dct_method = JDCT_ISLOW;                     // the exact integer DCT, same on every CPU
    cinfo.optimize_coding = TRUE;                      // smaller files, still baseline
    if (settings.FullChroma) {
        for (int c = 0; c < 3; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
    }

    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace

bool WriteJpeg(const QImage& picture, const QString& path, const TJpegSettings& settings)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const std::vector<unsigned char> bytes = Compress(rgb, settings);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
           qint64(bytes.size());
}

}  // namespace quorvane
