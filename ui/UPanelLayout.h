// SPDX-License-Identifier: GPL-3.0-or-later
// What the two calculator panels share in building themselves from their layout
// tables: the kinds of row, the button looks, and applying a table to a panel.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <vector>

#include "UImageList.h"
#include "USkinFiles.h"

namespace quorvane {

// A face of the layout ("宋体", "仿宋", "MS Sans Serif") at a pixel height.
struct TLayoutFont {
    const char* Face;  // UTF-8
    int Pixels;
    bool Bold;
};

// A text colour: the system's window-text colour, or a fixed one.
enum class TLayoutColour { WindowText, Red, Blue, Maroon };

// Sized to its text (the panel adjusts the size whenever it sets the text),
// or fixed at the layout's size.
enum class TLayoutSizing { Fixed, ToText };

// A control that shows text: caption, label, edit field or the list.
struct TLayoutText {
    const char* Name;
    int Left, Top, Width, Height;  // the design size; ToText controls take their text's
    TLayoutSizing Sizing;
    TLayoutFont Font;
    TLayoutColour Colour;
    bool RightAligned;
    const char* Caption;  // UTF-8; nullptr where the panel sets the text itself
};

// A picture: the rate table or a picture button.
struct TLayoutPicture {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Picture;  // skin picture name
    bool SizedToPicture;
};

struct TPanelLayout {
    const std::vector<TLayoutText>& Texts;
    const std::vector<TLayoutPicture>& Pictures;
    const std::vector<const char*>& TabOrder;  // the only controls that take the focus
};

// ImgListBtn, the same in both panels (its looks in USkinFiles.h).
TImageList PanelButtonLooks();

template <class TControl>
TControl* NewControl(QWidget* parent, const char* name)
{
    auto* control = new TControl(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// A label whose text is never read as markup: amounts, messages, captions.
QLabel* NewLabel(QWidget* parent, const char* name);

// An edit field that, while it is being made, measures its empty text in a
// face the window loads anyway rather than the desktop's default one.
QLineEdit* NewField(QWidget* parent, const char* name);

// Sets the text and sizes the label to it, as an auto-sized label does.
void SetSizedText(QLabel* label, const QString& text);

// The panel's own white background, whatever its host would pass down; every
// control of the tables placed, with its font, colour, caption or picture; and
// the Tab key's order. The controls must exist, named as in the tables.
void ApplyPanelLayout(QWidget* panel, const TPanelLayout& layout);

}  // namespace quorvane
