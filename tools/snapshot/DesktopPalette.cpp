// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop palette a snapshot is drawn under: the platform's own, or a
// dark theme's, so that the pictures show the windows keep their colours.
#include "SnapshotModes.h"
#include "UDarkPalette.h"

#include <QApplication>

namespace quorvane::snapshot {

bool ApplyDesktopPalette(QTextStream& error)
{
    const QByteArray wanted = qgetenv("QUORVANE_SNAPSHOT_PALETTE");
    if (wanted.isEmpty() || wanted == "light")
        return true;  // the platform's own, light offscreen
    if (wanted == "dark") {
        QApplication::setPalette(DarkDesktopPalette());
        return true;
    }
    error << "QUORVANE_SNAPSHOT_PALETTE is light or dark, not " << wanted << '\n';
    return false;
}

}  // namespace quorvane::snapshot
