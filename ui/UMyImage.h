// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control of the program's buttons: a TImage that also says when the
// pointer has left it, and the picture swap every picture button uses.
#pragma once

#include "UImage.h"
#include "UImageList.h"

namespace quorvane {

class TMyImage : public TImage {
    Q_OBJECT
public:
    using TImage::TImage;

signals:
    // Raised once for each departure of the pointer from the control, also when
    // it leaves the window altogether. A control that holds the mouse capture (a
    // button is pressed on it) hears of the departure when the button is released.
    void OnMouseLeave(quorvane::TMyImage* sender);

protected:
    bool event(QEvent* event) override;

private:
    bool FPointerInside = false;  // an enter not yet answered by a leave
};

// Replaces the control's picture by image `index` of `list`: the picture is
// cleared, then a new bitmap of the list's image size gets the image drawn at
// (0, 0) through its mask. Without a list or with an index outside it the
// control is left with the empty picture. A control sized to its picture takes
// the image's size.
//   ShowListImage(BtnClose, &ImgListTop, 1)  -> BtnClose shows the 30 x 30 hover look
//   ShowListImage(BtnClose, &ImgListTop, 4)  -> BtnClose shows nothing
void ShowListImage(TImage* image, TImageList* list, int index);

}  // namespace quorvane
