// SPDX-License-Identifier: GPL-3.0-or-later
#include "ULabel.h"

#include <QMouseEvent>

namespace quorvane {

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    // Texts come from the build settings too: never read them as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    emit OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

}  // namespace quorvane
