// SPDX-License-Identifier: GPL-3.0-or-later
#include "UImageList.h"

#include <QPainter>

namespace quorvane {
namespace {

constexpr int GridColumns = 4;

// Dark mask pixels let the image through. A 1-bit mask holds only black and
// white; the threshold just keeps a mask saved in another depth working.
bool LetsThrough(QRgb maskPixel)
{
    return qGray(maskPixel) < 128;
}

// The colours of the grid without its alpha: a 32-bit bitmap may carry an alpha
// channel that means nothing (often 0), and converting would darken by it.
QImage OpaqueColours(QImage grid)
{
    if (grid.format() == QImage::Format_ARGB32) {
        grid.reinterpretAsFormat(QImage::Format_RGB32);
        return grid;
    }
    return grid.convertToFormat(QImage::Format_RGB32);
}

// One cell of the grid as an image whose alpha carries the mask, so drawing it
// with ordinary source-over composition is the masked draw.
QImage MaskedCell(const QImage& grid, const QImage& mask, QRect cell)
{
    QImage image = OpaqueColours(grid.copy(cell));
    const QImage cellMask = mask.copy(cell).convertToFormat(QImage::Format_RGB32);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* maskPixels = reinterpret_cast<const QRgb*>(cellMask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // copy() fills what lies outside the mask with 0, which reads as black;
            // only a real pixel of the mask may let a pixel through, hence the bound check.
            const bool insideMask = mask.rect().contains(cell.topLeft() + QPoint(x, y));
            if (!insideMask || !LetsThrough(maskPixels[x]))
                pixels[x] = 0;
        }
    }
    return image;
}

std::vector<QImage> CutCells(int width, int height, int count, const QImage& grid, const QImage& mask)
{
    std::vector<QImage> images;
    for (int i = 0; i < count; ++i) {
        const QRect cell((i % GridColumns) * width, (i / GridColumns) * height, width, height);
        images.push_back(MaskedCell(grid, mask, cell));
    }
    return images;
}

}  // namespace

TImageList::TImageList(int width, int height, int count, QImage grid, QImage mask)
    : FImages(CutCells(width, height, count, grid, mask)), FWidth(width), FHeight(height), FCount(count)
{}

TImageList::TImageList(int width, int height, int count, std::function<std::pair<QImage, QImage>()> load)
    : FImages(std::function<std::vector<QImage>()>([=] {
          const auto [grid, mask] = load();
          return CutCells(width, height, count, grid, mask);
      })),
      FWidth(width), FHeight(height), FCount(count)
{}

int TImageList::Width() const
{
    return FWidth;
}
int TImageList::Height() const
{
    return FHeight;
}
int TImageList::Count() const
{
    return FCount;
}

bool TImageList::Draw(QImage& bitmap, int index)
{
    if (index < 0 || index >= Count())
        return false;
    if (bitmap.isNull())
        return true;  // nothing to draw on
    if (bitmap.depth() != 32)
        bitmap = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&bitmap);
    painter.drawImage(QPoint(0, 0), FImages.Get()[static_cast<size_t>(index)]);
    return true;
}

void TImageList::SetDoubleList(const TImageList& dense)
{
    FDouble = std::make_shared<TImageList>(dense);
}

QImage TImageList::Bitmap(int index)
{
    QImage bitmap(FWidth, FHeight, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);  // what the mask keeps out shows the background
    Draw(bitmap, index);
    return bitmap;
}

TPicture TImageList::Look(int index)
{
    if (index < 0 || index >= Count())
        return {};
    if (FDouble == nullptr)
        return Bitmap(index);
    // The shared list outlives this one if the picture does.
    const std::shared_ptr<TImageList> dense = FDouble;
    return TPicture(Bitmap(index), [dense, index] { return dense->Bitmap(index); });
}

}  // namespace quorvane
