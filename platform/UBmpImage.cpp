// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBmpImage.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace quorvane {
namespace {

// Turns the bytes of a bitmap into a 32-bit QImage. ReadLayout checks the header fields and
// compares the palette and row extents with the size of the data, then hands over offsets and
// sizes. DecodeBmp relies on them and copies row by row, checking only palette indexes itself. A
// failure in either gives std::nullopt.
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;  // the oldest header a bitmap of these depths has
constexpr std::uint32_t NoCompression = 0;
constexpr int LargestSide = 1 << 15;

// Joins single bytes, lowest first, so host byte order and alignment do not matter. Nothing is
// checked: the caller ensures that four bytes exist at the offset.
std::uint32_t U32(const QByteArray& bytes, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t U16(const QByteArray& bytes, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return std::uint16_t(p[0] | p[1] << 8);
}

struct TBmpLayout {
    int Width = 0;
    int Height = 0;
    bool BottomUp = true;
    int Bits = 0;
    qsizetype Pixels = 0;   // offset of the first stored row
    qsizetype Palette = 0;  // offset of the palette
    int PaletteSize = 0;
    qsizetype RowBytes = 0;  // stored row length, padded to 4 bytes
};

std::optional<TBmpLayout> ReadLayout(const QByteArray& bmp)
{
    if (bmp.size() < FileHeaderSize + InfoHeaderSize || !bmp.startsWith("BM"))
        return std::nullopt;
    const std::uint32_t headerSize = U32(bmp, FileHeaderSize);
    const auto height = static_cast<std::int32_t>(U32(bmp, FileHeaderSize + 8));
    TBmpLayout layout;
    layout.Width = static_cast<std::int32_t>(U32(bmp, FileHeaderSize + 4));
    layout.BottomUp = height > 0;
    // The smallest 32-bit value has no positive counterpart for std::abs; it becomes 0, which the
    // side check below rejects.
    layout.Height = height == std::numeric_limits<std::int32_t>::min() ? 0 : std::abs(height);
    layout.Bits = U16(bmp, FileHeaderSize + 14);
    if (headerSize < InfoHeaderSize || U16(bmp, FileHeaderSize + 12) != 1 ||
        U32(bmp, FileHeaderSize + 16) != NoCompression)
        return std::nullopt;
    if (layout.Bits != 1 && layout.Bits != 24 && layout.Bits != 32)
        return std::nullopt;
    if (layout.Width <= 0 || layout.Height <= 0 || layout.Width > LargestSide || layout.Height > LargestSide)
        return std::nullopt;
    const std::uint32_t used = U32(bmp, FileHeaderSize + 32);
    // A count of 0 means the full two entries, and larger counts are capped at 2. With a count of
    // 1, a pixel of index 1 makes DecodeBmp fail.
    layout.PaletteSize = layout.Bits == 1 ? (used == 0 || used > 2 ? 2 : int(used)) : 0;
    layout.Palette = FileHeaderSize + qsizetype(headerSize);
    layout.Pixels = U32(bmp, 10);
    // Rounds up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes with one of padding.
    layout.RowBytes = (qsizetype(layout.Width) * layout.Bits + 31) / 32 * 4;
    if (layout.Palette + 4 * qsizetype(layout.PaletteSize) > bmp.size() ||
        layout.Pixels + layout.RowBytes * layout.Height > bmp.size() || layout.Pixels < layout.Palette)
        return std::nullopt;
    return layout;
}

}  // namespace

std::optional<QImage> DecodeBmp(const QByteArray& bmp)
{
    const std::optional<TBmpLayout> layout = ReadLayout(bmp);
    if (!layout)
        return std::nullopt;
    QRgb palette[2] = {};
    // Entries are stored blue, green, red, reserved, so the low-first read already has QRgb's
    // order; the OR makes the colour opaque.
    for (int i = 0; i < layout->PaletteSize; ++i)
        palette[i] = U32(bmp, int(layout->Palette) + 4 * i) | 0xFF000000u;
    QImage image(layout->Width, layout->Height, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(bmp.constData());
    for (int y = 0; y < layout->Height; ++y) {
        // With 90 bottom-up rows, y = 0 reads stored row 89.
        const int stored = layout->BottomUp ? layout->Height - 1 - y : y;
        const unsigned char* row = data + layout->Pixels + layout->RowBytes * stored;
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout->Width; ++x) {
            if (layout->Bits == 1) {
                // The leftmost pixel is the highest bit: x = 10 takes byte 1, shifted by 5.
                const int index = (row[x / 8] >> (7 - x % 8)) & 1;
                if (index >= layout->PaletteSize)
                    return std::nullopt;
                out[x] = palette[index];
                continue;
            }
            const unsigned char* p = row + x * (layout->Bits / 8);
            out[x] = qRgb(p[2], p[1], p[0]);
        }
    }
    return image;
}

}  // namespace quorvane
