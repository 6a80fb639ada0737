// SPDX-License-Identifier: GPL-3.0-or-later
// Screen-reader support for the program's own controls: the picture control
// is a graphic (with its accessible name, if it has one, as the words for the
// picture); the program's self-drawn buttons and links are announced with
// Qt's click as their Press action and the key bound to them.
#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace quorvane {

// The key that presses `control` (a picture button or a link), in the text
// its hint shows: screen readers list it as the key binding of the control's
// Press action. An empty key removes it.
//   SetPressKey(BtnClose, "Ctrl+Q")  -> keyBindingsForAction("Press") == {"Ctrl+Q"}
void SetPressKey(QWidget* control, const QString& key);
QString PressKey(const QWidget* control);

// Makes a self-drawn button a Button (named by its accessible name) or a Link
// (named by its text) for screen readers, described by its description alone
// (not its hint), with a Press action that clicks it as Qt clicks its own
// buttons (animateClick: after the request returns) and the key of
// SetPressKey. Call it when the button is created, before a screen reader can
// have asked about it. Buttons not marked keep Qt's own interface.
//   MarkAsButton(BtnCalc)  -> role Button, actionNames() == {"Press", ...}
void MarkAsButton(QAbstractButton* button);
void MarkAsLink(QAbstractButton* link);

// Hands Qt the accessible interfaces of TImage, of the marked buttons and
// links and of the drop-down lists, which a screen reader
// names by their accessible name (the caption 起征点) and not by the item
// chosen. Call once, after the QApplication exists; calling again changes
// nothing.
void InstallAccessibleControls();

}  // namespace quorvane
