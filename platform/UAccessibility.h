// SPDX-License-Identifier: GPL-3.0-or-later
// Screen-reader support for the picture control. A TImage that answers clicks
// is announced as a button whose text is its accessible name and whose Press
// action clicks it; any other TImage is a graphic (with its accessible name,
// if it has one, as its description of the picture).
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quorvane {

// The key that presses `control` (a picture button or a link), in the text
// its hint shows: screen readers list it as the key binding of the control's
// Press action. An empty key removes it.
//   SetPressKey(BtnClose, "Ctrl+Q")  -> keyBindingsForAction("Press") == {"Ctrl+Q"}
void SetPressKey(QWidget* control, const QString& key);
QString PressKey(const QWidget* control);

// Makes a label that answers clicks a link for screen readers: role Link,
// named by its text, with a Press action that clicks it (a left press and
// release in its middle, posted) and the key of SetPressKey. Call it when the
// label is created, before a screen reader can have asked about it.
void MarkAsLink(QLabel* label);

// Hands Qt the accessible interfaces of TImage and its subclasses, of the
// labels marked as links and of the drop-down lists, which a screen reader
// names by their accessible name (the caption 起征点) and not by the item
// chosen. Call once, after the QApplication exists; calling again changes
// nothing.
void InstallAccessibleControls();

}  // namespace quorvane
