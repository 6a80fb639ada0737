// SPDX-License-Identifier: GPL-3.0-or-later
#include "UJpegImage.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <jpeglib.h>
#include <QtGlobal>
#include <vector>

namespace quorvane {
namespace {

// libjpeg reports errors by calling error_exit, whose default ends the process.
// Ours jumps back into the phase that was running instead.
struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<TJpegError*>(cinfo->err)->Jump, 1);
}

// Warnings (level -1) mean libjpeg patched over damaged data; such a picture
// is not the one that was stored, so it counts as an error. Trace messages
// (levels >= 0) are dropped rather than printed.
void JumpOnWarning(j_common_ptr cinfo, int msgLevel)
{
    if (msgLevel < 0)
        JumpOnError(cinfo);
}

// Releases libjpeg's memory on every way out of DecodeJpeg.
struct TDecompressor {
    jpeg_decompress_struct Info{};
    TJpegError Error{};

    TDecompressor()
    {
        Info.err = jpeg_std_error(&Error.Manager);
        Error.Manager.error_exit = JumpOnError;
        Error.Manager.emit_message = JumpOnWarning;
    }
    // Safe also when creation never happened: Info.mem is still null then.
    ~TDecompressor() { jpeg_destroy_decompress(&Info); }
    TDecompressor(const TDecompressor&) = delete;
    TDecompressor& operator=(const TDecompressor&) = delete;
};

// The two phases that call into libjpeg each set their own jump target and keep
// only trivially destructible locals, so a longjmp out of libjpeg skips no
// destructor.

// libjpeg-turbo writes the pixels straight into the picture's rows in the
// byte order of QImage::Format_RGB32 (with an opaque fourth byte); plain
// libjpeg gives RGB triples that are widened row by row.
#ifdef JCS_EXTENSIONS
constexpr J_COLOR_SPACE DirectColorSpace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
constexpr int DirectComponents = 4;
#else
constexpr J_COLOR_SPACE DirectColorSpace = JCS_RGB;
constexpr int DirectComponents = 3;
#endif

bool StartDecompress(TDecompressor& d, const QByteArray& jpeg)
{
    if (setjmp(d.Error.Jump))
        return false;
    jpeg_create_decompress(&d.Info);
    jpeg_mem_src(&d.Info, reinterpret_cast<unsigned char*>(const_cast<char*>(jpeg.constData())),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&d.Info, TRUE);
    d.Info.out_color_space = DirectColorSpace;
    jpeg_start_decompress(&d.Info);
    return d.Info.output_components == DirectComponents;
}

bool ReadScanlines(TDecompressor& d, JSAMPLE* row, QImage& image)
{
    if (setjmp(d.Error.Jump))
        return false;
    while (d.Info.output_scanline < d.Info.output_height) {
        const int y = static_cast<int>(d.Info.output_scanline);
        if (DirectComponents == 4) {
            JSAMPROW rows[1] = {image.scanLine(y)};
            jpeg_read_scanlines(&d.Info, rows, 1);
            continue;
        }
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&d.Info, rows, 1);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    }
    jpeg_finish_decompress(&d.Info);
    return true;
}

}  // namespace

std::optional<QImage> DecodeJpeg(const QByteArray& jpeg)
{
    if (jpeg.isEmpty())
        return std::nullopt;  // libjpeg treats an empty buffer as a fatal error anyway
    TDecompressor d;
    if (!StartDecompress(d, jpeg))
        return std::nullopt;
    QImage image(static_cast<int>(d.Info.output_width), static_cast<int>(d.Info.output_height),
                 QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;  // too large to allocate
    std::vector<JSAMPLE> row(static_cast<size_t>(d.Info.output_width) * 3);
    if (!ReadScanlines(d, row.data(), image))
        return std::nullopt;
    return image;
}

}  // namespace quorvane
