// SPDX-License-Identifier: GPL-3.0-or-later
// Every action of the windows on a key, gathered from the windows' tables
// (each control's row holds its key; a panel's table the key that copies its
// result): what `quorvane --help` lists and the held-key guard knows. The
// tables are plain data, so the command line can print them before any
// window system is touched.
#pragma once

#include <vector>

namespace quorvane {

struct TKeyAction {
    // Object name of the window or panel that owns the action: "FrmMain",
    // "FrmGZ" or "FrmNian". A panel's keys act only while it is shown.
    const char* Window;
    // Object name of the button or link the key presses; the window's own
    // name for an action that belongs to no control (copying a result).
    const char* Control;
    // The key in Qt's portable form, as QKeySequence::fromString reads it.
    const char* Key;
    // What the control's hint says, in the interface's language; the key
    // follows it in brackets: "关闭 (Ctrl+Q)".
    const char* Hint;
    // One line for --help and the manual page.
    const char* Help;
};

// Rows in the order the help lists them: the main window, then the salary
// and the bonus panel, each in its table's order. The two panels may share a
// key, since only one of them is shown at a time. Within one window a key
// names one action; two controls that do the same thing (the two links both
// open the web site) may carry the same key, and the key then presses the
// first of them.
const std::vector<TKeyAction>& KeyTable();

}  // namespace quorvane
