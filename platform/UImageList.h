// SPDX-License-Identifier: GPL-3.0-or-later
// An image list: a fixed number of images of one size, each with a mask that
// decides which of its pixels are drawn.
#pragma once

#include <QImage>
#include <vector>

namespace quorvane {

class TImageList {
public:
    // The images are cut from `grid`, four to a row: image i is the cell in
    // column i % 4 and row i / 4, each cell width x height pixels. `mask` has the
    // same layout; a black (dark) mask pixel lets the image's pixel through, a
    // white (light) one keeps it out, as in Windows image lists. The grid's own
    // alpha channel is ignored. Cells reaching past the grid read as black and
    // past the mask as kept out.
    TImageList(int width, int height, int count, QImage grid, QImage mask);

    int Width() const;
    int Height() const;
    int Count() const;

    // Draws image `index` with its top-left corner at (0, 0) of `bitmap`, only
    // the pixels its mask lets through; the others keep what the bitmap had.
    // A bitmap that is not 32-bit is converted to ARGB32_Premultiplied first.
    // An index outside 0 .. Count()-1 draws nothing and returns false.
    //   Draw(bitmap, 1) -> true;  Draw(bitmap, Count()) -> false
    bool Draw(QImage& bitmap, int index) const;

private:
    int FWidth;
    int FHeight;
    std::vector<QImage> FImages;  // ARGB32_Premultiplied: alpha 255 drawn, 0 kept out
};

}  // namespace quorvane
