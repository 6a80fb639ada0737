// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFocusWheel.h"

#include <QEvent>
#include <QWidget>

namespace quorvane {

TFocusWheel::TFocusWheel(QWidget* control) : QObject(control), FControl(control)
{
    // A list takes the focus on a wheel turn by default; Tab and clicks still give it.
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(this);
}

bool TFocusWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FControl && event->type() == QEvent::Wheel && !FControl->hasFocus()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvane
