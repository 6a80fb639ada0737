// SPDX-License-Identifier: GPL-3.0-or-later
// An image list: a fixed number of images of one size, each drawn through its
// own alpha channel.
#pragma once

#include "ULazy.h"
#include "UPicture.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

namespace quorvane {

class TImageList {
public:
    // The images are cut from `strip`, side by side: image i is the cell at
    // x = i * width, width x height pixels. The strip's alpha decides which
    // pixels are drawn; a cell reaching past the strip is transparent there.
    TImageList(int width, int height, int count, QImage strip);
    // The same with the strip made by `load` the first time an image is
    // drawn: looks that show only under the pointer cost nothing until the
    // pointer comes. Copies share the images.
    TImageList(int width, int height, int count, std::function<QImage()> load);

    int Width() const;
    int Height() const;
    int Count() const;

    // Draws image `index` with its top-left corner at (0, 0) of `bitmap`
    // through the image's alpha: a transparent pixel leaves what the bitmap
    // had. A bitmap that is not 32-bit is converted to ARGB32_Premultiplied
    // first. An index outside 0 .. Count()-1 draws nothing and returns false.
    //   Draw(bitmap, 1) -> true;  Draw(bitmap, Count()) -> false
    bool Draw(QImage& bitmap, int index);

    // The same images drawn at twice the pixels (cells 2w x 2h), for dense
    // screens; a list given its pictures later reads them only when a look of
    // it is first drawn.
    void SetDoubleList(const TImageList& dense);

    // Image `index` alone on a transparent bitmap of the list's image size,
    // with its dense look where the list has one (made only when drawn on a
    // dense screen). Null outside 0 .. Count()-1.
    TPicture Look(int index);

private:
    QImage Bitmap(int index);

    std::shared_ptr<TImageList> FDouble;
    TLazy<std::vector<QImage>> FImages;  // ARGB32_Premultiplied; shared by copies: cut once for all
    int FWidth;
    int FHeight;
    int FCount;
};

}  // namespace quorvane
