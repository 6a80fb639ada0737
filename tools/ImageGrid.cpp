// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageGrid.h"

#include <QPainter>

namespace quorvane {

// `images` must not be empty, since the first one sets the cell size and the scale.
QImage ComposeGrid(const std::vector<QImage>& images)
{
    // Cells in the layout's pixels; the grid takes the images' scale.
    const QSize cell = images.front().deviceIndependentSize().toSize();
    const qreal scale = images.front().devicePixelRatio();
    QImage grid(QSize(cell.width() * GridColumns, cell.height() * GridRows) * scale, QImage::Format_RGB32);
    // Set before the painter opens, so that cell offsets count layout pixels: at scale 2, x = 16
    // lands on device pixel 32.
    grid.setDevicePixelRatio(scale);
    grid.fill(Qt::black);
    QPainter painter(&grid);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int column = int(i) % GridColumns;
        const int row = int(i) / GridColumns;
        painter.drawImage(column * cell.width(), row * cell.height(), images[i]);
    }
    return grid;
}

// `size` counts device pixels, as the mask keeps a pixel ratio of 1.
QImage OpaqueMask(QSize size)
{
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::black);
    return mask;
}

}  // namespace quorvane
