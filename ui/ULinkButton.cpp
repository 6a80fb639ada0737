// SPDX-License-Identifier: GPL-3.0-or-later
#include "ULinkButton.h"

#include "UAccessibility.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace quorvane {

namespace {
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop;
}

TLinkButton::TLinkButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);  // pressed by its key, as the picture buttons
    setCursor(Qt::PointingHandCursor);
    MarkAsLink(this);
}

QSize TLinkButton::sizeHint() const
{
    return fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), TextFlags, text()).size();
}

// The style marks buttons for hover repaints; the looks here do not follow
// the style's hover, and a repaint would redraw the pictures beneath too.
bool TLinkButton::event(QEvent* event)
{
    const bool handled = QAbstractButton::event(event);
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_Hover, false);
    return handled;
}

void TLinkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, rect(), TextFlags, palette(), isEnabled(), text(), QPalette::WindowText);
}

}  // namespace quorvane
