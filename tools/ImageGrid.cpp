// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageGrid.h"

#include <QPainter>

namespace quorvane {

QImage ComposeGrid(const std::vector<QImage>& images)
{
    const QSize cell = images.front().size();
    QImage grid(cell.width() * GridColumns, cell.height() * GridRows, QImage::Format_RGB32);
    grid.fill(Qt::black);
    QPainter painter(&grid);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int column = int(i) % GridColumns;
        const int row = int(i) / GridColumns;
        painter.drawImage(column * cell.width(), row * cell.height(), images[i]);
    }
    return grid;
}

QImage OpaqueMask(QSize size)
{
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::black);
    return mask;
}

}  // namespace quorvane
