// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the windows' tables put to work: each key presses its button
// or link exactly as a left click does, the control's hint shows the key, and
// screen readers list it as the key of the control's Press action.
#pragma once

#include <QKeySequence>
#include <QString>

class QWidget;

namespace quorvane {

struct TRowKey;

// How long a key shows a button's pressed look before its resting look
// returns; a click shows it for as long as the mouse button is held.
constexpr int KeyPressedLookMs = 150;

// `key` presses `control` exactly as a left click does while `window` is
// shown, in whichever window holds it (a hidden panel's keys are asleep, so
// two panels can share Esc): the control's hint shows the key and screen
// readers list it as the key of its Press action. Only the first control
// `window` binds a key to gets the shortcut (`shortcut` true); a second one
// with the same key shows it in its hint too.
void BindKey(QWidget* window, QWidget* control, const TRowKey& key, bool shortcut);

// Guards the fields and lists of `window`: an Alt key with a letter that no
// shown control binds types nothing into them, Esc in an open list only
// closes the list, and a held key that starts an action (a key of the
// windows' tables, Enter) acts once. Call once, after its controls exist.
void GuardKeys(QWidget* window);

// A key, and the text hints and screen readers show for it.
QKeySequence KeyOf(const char* key);
QString KeyText(const char* key);  // "Ctrl+Q"

// What a key does to a control: Qt's click of the button or link; a picture
// button shows its pressed look while the click runs and KeyPressedLookMs
// after it, as it shows it while the mouse button is held. Nothing for others.
void PressByKey(QWidget* control);

}  // namespace quorvane
