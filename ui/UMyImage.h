// SPDX-License-Identifier: GPL-3.0-or-later
// Showing one image of an image list in a picture control.
#pragma once

#include "UImage.h"
#include "UImageList.h"

namespace quorvane {

// Replaces the control's picture by image `index` of `list`: the picture is
// cleared, then a new bitmap of the list's image size gets the image drawn at
// (0, 0) through its mask. Without a list or with an index outside it the
// control is left with the empty picture. A control sized to its picture takes
// the image's size.
//   ShowListImage(BtnClose, &ImgListTop, 1)  -> BtnClose shows the 30 x 30 hover look
//   ShowListImage(BtnClose, &ImgListTop, 4)  -> BtnClose shows nothing
void ShowListImage(TImage* image, TImageList* list, int index);

}  // namespace quorvane
