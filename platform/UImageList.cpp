// SPDX-License-Identifier: GPL-3.0-or-later
#include "UImageList.h"

#include <QPainter>

namespace quorvane {
namespace {

// Premultiplied pixels are what the painter blends; a cell copied past the
// strip's edge is filled with 0, which is transparent.
std::vector<QImage> CutCells(int width, int height, int count, const QImage& strip)
{
    const QImage pixels = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QImage> images;
    for (int i = 0; i < count; ++i)
        images.push_back(pixels.copy(i * width, 0, width, height));
    return images;
}

}  // namespace

TImageList::TImageList(int width, int height, int count, QImage strip)
    : FImages(CutCells(width, height, count, strip)), FWidth(width), FHeight(height), FCount(count)
{}

TImageList::TImageList(int width, int height, int count, std::function<QImage()> load)
    : FImages(std::function<std::vector<QImage>()>([=] { return CutCells(width, height, count, load()); })),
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
    bitmap.fill(Qt::transparent);  // what the image leaves transparent shows the background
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
