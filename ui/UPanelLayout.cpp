// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPanelLayout.h"

#include "USkinPalette.h"

#include <QLabel>
#include <QPalette>

namespace quorvane {

void PaintPanelWhite(QWidget* panel)
{
    // Its own role too: a host panel would otherwise paint it in its own grey.
    QPalette background = SkinPalette();
    background.setColor(QPalette::Window, PanelWhite);
    panel->setPalette(background);
    panel->setBackgroundRole(QPalette::Window);
    panel->setAutoFillBackground(true);
}

void SetSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

}  // namespace quorvane
