// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of KeyTable() put to work in a window or panel: each key presses
// its button or link exactly as a left click does, the control's hint shows
// the key, and screen readers list it as the key of the control's Press
// action.
#pragma once

#include <QKeySequence>
#include <QString>

class QWidget;

namespace quorvane {

struct TKeyAction;

// How long a key shows a button's pressed look before its resting look
// returns; a click shows it for as long as the mouse button is held.
constexpr int KeyPressedLookMs = 150;

// Binds the table's rows of `window` (matched by its objectName) to the
// controls of those names among its children. A panel's keys work only while
// the panel is shown, in whichever window holds it. Rows that name the window
// itself are left to their own unit (copying a result). An Alt key with a
// letter that no shown control binds types nothing into the window's fields
// and lists, Esc in an open list only closes the list, and a held key that
// starts an action (a key of the table, Enter) acts once. Call once, after
// the window's handlers are connected and its lists filled.
void BindKeys(QWidget* window);

// The row of `control` in `window` (object names), or null.
const TKeyAction* FindKeyAction(const QString& window, const QString& control);

// A row's key, and the text hints and screen readers show for it.
QKeySequence KeyOf(const TKeyAction& row);
QString KeyText(const TKeyAction& row);   // "Ctrl+Q"
QString HintText(const TKeyAction& row);  // "关闭 (Ctrl+Q)"

// What a key does to a control: Qt's click of the button or link; a picture
// button shows its pressed look while the click runs and KeyPressedLookMs
// after it, as it shows it while the mouse button is held. Nothing for others.
void PressByKey(QWidget* control);

}  // namespace quorvane
