// SPDX-License-Identifier: GPL-3.0-or-later
// Telling the repeats of a held key from fresh presses. Qt flags a repeat
// (QKeyEvent::isAutoRepeat), but on X11 it misses some: it pairs a release
// with the press that repeats it only when both have arrived, and around a
// window that has just opened or closed they arrive apart. The X server
// still gives the pair one time stamp, which a person releasing and pressing
// again never does.
#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace quorvane {

class TKeyRepeat {
public:
    // Feed it every key event seen, releases included, in order. True for an
    // event Qt flags as a repeat, and for a press (or its shortcut override)
    // of the key just released, at the very time of that release.
    //   release Return at 1000, press Return at 1000 -> true
    //   release Return at 1000, press Return at 1180 -> false
    // Events without a time stamp (0, as tests make them) only count by flag.
    bool IsRepeat(const QKeyEvent& event);

private:
    int FReleasedKey = 0;
    quint64 FReleasedAt = 0;
};

}  // namespace quorvane
