// SPDX-License-Identifier: GPL-3.0-or-later
// Image lists are stored as one colour bitmap holding their images four to a
// row in a 4 x 3 grid (room for 12), plus a 1-bit mask of the same size.
#pragma once

#include <QImage>
#include <QSize>

#include <vector>

namespace quorvane {

constexpr int GridColumns = 4;
constexpr int GridRows = 3;

// Image i in column i % 4 and row i / 4; cells after the last image stay black.
// All images have the size of the first.
QImage ComposeGrid(const std::vector<QImage>& images);

// The mask of a list in which every pixel of every image is drawn. Polarity
// as in Windows image lists: black (bit 0) is drawn, white (bit 1) lets the
// background through; so a fully opaque mask is all black.
QImage OpaqueMask(QSize size);

}  // namespace quorvane
