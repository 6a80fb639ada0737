// SPDX-License-Identifier: GPL-3.0-or-later
#include "UMyImage.h"

namespace quorvane {

void ShowListImage(TImage* image, TImageList* list, int index)
{
    image->SetPicture(QImage());  // drops the layout's picture
    // The new bitmap, with the list's dense look of the image for dense screens.
    image->SetPicture(list != nullptr ? list->Look(index) : TPicture());
}

}  // namespace quorvane
