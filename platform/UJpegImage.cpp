// SPDX-License-Identifier: GPL-3.0-or-later
#include "UJpegImage.h"

#include <csetjmp>
#include <cstring>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <jpeglib.h>
#include <QtGlobal>
#include <map>
#include <utility>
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

// libjpeg writes its RGB triples straight into the rows of a
// QImage::Format_RGB888 picture: three bytes a pixel, where a 32-bit picture
// would carry a fourth, always opaque, through every start-up.
constexpr J_COLOR_SPACE DirectColorSpace = JCS_RGB;
constexpr int DirectComponents = 3;
constexpr QImage::Format PictureFormat = QImage::Format_RGB888;

// Copies `count` pixels from column `from` of a decoded row into a picture row.
void CopyColumns(const JSAMPLE* row, int from, int count, uchar* out)
{
    std::memcpy(out, row + DirectComponents * from, DirectComponents * static_cast<size_t>(count));
}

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

bool ReadScanlines(TDecompressor& d, QImage& image)
{
    if (setjmp(d.Error.Jump))
        return false;
    while (d.Info.output_scanline < d.Info.output_height) {
        JSAMPROW rows[1] = {image.scanLine(static_cast<int>(d.Info.output_scanline))};
        jpeg_read_scanlines(&d.Info, rows, 1);
    }
    jpeg_finish_decompress(&d.Info);
    return true;
}

// The rectangles of one band of columns, top to bottom, each with the image its
// rows are read into.
struct TBandRow {
    QRect Rect;
    QImage* Pixels;
};

// Whether rows can be skipped and columns cut away without changing a pixel
// of what is kept. With every component at full resolution (4:4:4, or grey)
// each 8 x 8 block decodes on its own. Halved colour is smoothed across block
// edges while it is widened, so a cut changes the pixels along it; such a
// file is decoded row by row from the top.
bool BlocksStandAlone(const jpeg_decompress_struct& info)
{
    for (int i = 0; i < info.num_components; ++i) {
        if (info.comp_info[i].h_samp_factor != info.max_h_samp_factor ||
            info.comp_info[i].v_samp_factor != info.max_v_samp_factor)
            return false;
    }
    return true;
}

// Reads the rows of a band's rectangles, top to bottom, and keeps the
// rectangles' columns. `first` is the picture column of the rows' first pixel.
void ReadRows(TDecompressor& d, const std::vector<TBandRow>& rows, int first, int width, JSAMPLE* scratch,
              bool skip)
{
    for (const TBandRow& row : rows) {
        const JDIMENSION top = static_cast<JDIMENSION>(row.Rect.top());
#ifdef LIBJPEG_TURBO_VERSION_NUMBER
        // libjpeg-turbo still reads the skipped rows' compressed data but
        // spends nothing on turning it into pixels.
        if (skip && top > d.Info.output_scanline)
            jpeg_skip_scanlines(&d.Info, top - d.Info.output_scanline);
#else
        Q_UNUSED(skip);
#endif
        while (d.Info.output_scanline < top) {
            JSAMPROW line[1] = {scratch};
            jpeg_read_scanlines(&d.Info, line, 1);
        }
        const int from = row.Rect.left() - first;
        const bool direct = from == 0 && row.Rect.width() == width;
        for (int y = 0; y < row.Rect.height(); ++y) {
            uchar* out = row.Pixels->scanLine(y);
            JSAMPROW line[1] = {direct ? out : scratch};
            jpeg_read_scanlines(&d.Info, line, 1);
            if (!direct)
                CopyColumns(scratch, from, row.Rect.width(), out);
        }
    }
}

// One pass over the compressed data for a band of columns. Where blocks stand
// alone, the columns outside the band are not turned into pixels
// (jpeg_crop_scanline widens the band to whole blocks, which only the copy has
// to know). The rows below the last rectangle are never read: the decompressor
// is simply destroyed.
bool ReadBand(TDecompressor& d, int left, int right, const std::vector<TBandRow>& rows, JSAMPLE* scratch)
{
    if (setjmp(d.Error.Jump))
        return false;
    const bool cut = BlocksStandAlone(d.Info);
    JDIMENSION offset = 0;
    JDIMENSION width = d.Info.output_width;
#ifdef LIBJPEG_TURBO_VERSION_NUMBER
    if (cut && static_cast<JDIMENSION>(right - left) < width) {
        offset = static_cast<JDIMENSION>(left);
        width = static_cast<JDIMENSION>(right - left);
        jpeg_crop_scanline(&d.Info, &offset, &width);
    }
#else
    Q_UNUSED(left);
    Q_UNUSED(right);
#endif
    ReadRows(d, rows, static_cast<int>(offset), static_cast<int>(width), scratch, cut);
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
                 PictureFormat);
    if (image.isNull())
        return std::nullopt;  // too large to allocate
    if (!ReadScanlines(d, image))
        return std::nullopt;
    return image;
}

std::optional<QSize> JpegSize(const QByteArray& jpeg)
{
    if (jpeg.isEmpty())
        return std::nullopt;
    TDecompressor d;
    if (setjmp(d.Error.Jump))
        return std::nullopt;
    jpeg_create_decompress(&d.Info);
    jpeg_mem_src(&d.Info, reinterpret_cast<unsigned char*>(const_cast<char*>(jpeg.constData())),
                 static_cast<unsigned long>(jpeg.size()));
    if (jpeg_read_header(&d.Info, TRUE) != JPEG_HEADER_OK)
        return std::nullopt;
    return QSize(static_cast<int>(d.Info.image_width), static_cast<int>(d.Info.image_height));
}

std::optional<std::vector<TPicturePiece>> DecodeJpegRegion(const QByteArray& jpeg, const QRegion& region)
{
    if (jpeg.isEmpty())
        return std::nullopt;
    // QRegion hands out its rectangles in bands from top to bottom: gathering
    // them by their columns gives each band of columns its rows in order, and
    // each band is read in one pass from the top of the picture.
    std::vector<TPicturePiece> pieces;
    pieces.reserve(static_cast<size_t>(region.rectCount()));
    std::map<std::pair<int, int>, std::vector<TBandRow>> bands;
    for (const QRect& rect : region) {
        pieces.push_back({rect, QImage(rect.size(), PictureFormat)});
        if (pieces.back().Pixels.isNull())
            return std::nullopt;
    }
    for (TPicturePiece& piece : pieces)
        bands[{piece.Rect.left(), piece.Rect.right() + 1}].push_back({piece.Rect, &piece.Pixels});
    for (const auto& [columns, rows] : bands) {
        TDecompressor d;
        if (!StartDecompress(d, jpeg))
            return std::nullopt;
        const QRect picture(0, 0, static_cast<int>(d.Info.output_width),
                            static_cast<int>(d.Info.output_height));
        if (!picture.contains(QRect(QPoint(columns.first, rows.front().Rect.top()),
                                    QPoint(columns.second - 1, rows.back().Rect.bottom()))))
            return std::nullopt;  // asks for pixels the picture does not have
        std::vector<JSAMPLE> scratch(static_cast<size_t>(d.Info.output_width) * DirectComponents);
        if (!ReadBand(d, columns.first, columns.second, rows, scratch.data()))
            return std::nullopt;
    }
    return pieces;
}

}  // namespace quorvane
