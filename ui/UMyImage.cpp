// SPDX-License-Identifier: GPL-3.0-or-later
#include "UMyImage.h"

#include <QEvent>
#include <QMouseEvent>

namespace quorvane {

bool TMyImage::event(QEvent* event)
{
    // TImage's own handling runs first, as the toolkit's does, then the leave is raised.
    const bool handled = TImage::event(event);
    switch (event->type()) {
    case QEvent::Enter:
        FPointerInside = true;
        break;
    case QEvent::MouseMove:
        // The pointer can be over the control without an Enter having been seen
        // (the control appeared under it); a move inside counts as arriving.
        if (rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            FPointerInside = true;
        break;
    case QEvent::Leave:
        // Only a departure after an arrival is reported, so a window system that
        // says "left" twice cannot restore a look twice or out of turn.
        if (FPointerInside) {
            FPointerInside = false;
            emit OnMouseLeave(this);
        }
        break;
    default:
        break;
    }
    return handled;
}

void ShowListImage(TImage* image, TImageList* list, int index)
{
    image->SetPicture(QImage());  // drops the layout's picture
    // The new bitmap, with the list's dense look of the image for dense screens.
    image->SetPicture(list != nullptr ? list->Look(index) : TPicture());
}

}  // namespace quorvane
