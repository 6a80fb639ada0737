// SPDX-License-Identifier: GPL-3.0-or-later
#include "UKeyRepeat.h"

#include <QKeyEvent>

namespace quorvane {

// Matches each press against the last unflagged release, which it stores by key and time stamp.
bool TKeyRepeat::IsRepeat(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return true;
    if (event.type() == QEvent::KeyRelease) {
        FReleasedKey = event.key();
        FReleasedAt = event.timestamp();
        return false;
    }
    // Two zero stamps would otherwise match.
    return event.timestamp() != 0 && event.key() == FReleasedKey && event.timestamp() == FReleasedAt;
}

}  // namespace quorvane
