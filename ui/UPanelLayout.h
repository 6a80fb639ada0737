// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator panels share beyond their tables: their own white
// background, and labels that take the size of the text written into them.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quorvane {

// The panel's own white background, whatever its host would pass down.
void PaintPanelWhite(QWidget* panel);

// Sets the text and sizes the label to it, as an auto-sized label does.
void SetSizedText(QLabel* label, const QString& text);

}  // namespace quorvane
