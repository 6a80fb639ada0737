// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the windows' controls, in one table per
// window or panel, applied by control name. Edit fields, the threshold list and the
// picture buttons are named after their caption or their text; result labels,
// message labels and formula lines are read by their current text and
// described by the caption they belong to.
#pragma once

#include <vector>

class QWidget;

namespace quorvane {

// One spoken text: the current text of a caption label of the panel (so the
// words exist once, in the layout), or a text of its own, or nothing.
struct TSpokenText {
    const char* Caption = nullptr;  // object name of the caption label
    const char* Text = nullptr;     // UTF-8, for controls without a caption label
};

constexpr TSpokenText FromCaption(const char* caption)
{
    return {caption, nullptr};
}
constexpr TSpokenText OwnText(const char* text)
{
    return {nullptr, text};
}
constexpr TSpokenText Nothing()
{
    return {};
}

// Everything said about one control. Nothing as the name means the control
// speaks for itself: a label is then read by the text it currently shows.
struct TAccessibleText {
    const char* Control;  // object name of the control
    TSpokenText Name;
    TSpokenText Description;
};

// Sets the accessible name and description of every control of the table
// found among the panel's descendants, replacing whatever they had. A caption
// that names a control also becomes its buddy, which is how the desktop's
// screen readers learn what labels a list box. A row whose control is missing
// is passed over, and a missing caption gives no words.
void ApplyAccessibleTexts(QWidget* panel, const std::vector<TAccessibleText>& table);

const std::vector<TAccessibleText>& MainWindowAccessibleTexts();  // TFrmMain
const std::vector<TAccessibleText>& SalaryAccessibleTexts();      // TFrmSalary
const std::vector<TAccessibleText>& BonusAccessibleTexts();       // TFrmBonus

}  // namespace quorvane
