// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop palette a snapshot is drawn under: the platform's own, or a
// dark theme's, so that the pictures show the windows keep their colours.
#include "SnapshotModes.h"

#include <QApplication>
#include <QPalette>

namespace quorvane::snapshot {

namespace {

// Close to the dark schemes of desktop themes (qt6ct's "darker", Breeze
// Dark): light text on dark grey, dark fields, a blue selection.
QPalette DarkPalette()
{
    QPalette dark(QColor(0xFF, 0xFF, 0xFF), QColor(0x42, 0x42, 0x45));
    dark.setColor(QPalette::Window, QColor(0x42, 0x42, 0x45));
    dark.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x45));
    dark.setColor(QPalette::Text, QColor(0xD3, 0xD3, 0xD3));
    dark.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    dark.setColor(QPalette::ButtonText, QColor(0xFF, 0xFF, 0xFF));
    dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8A));
    dark.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    dark.setColor(QPalette::ToolTipBase, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::ToolTipText, QColor(0xFF, 0xFF, 0xFF));
    return dark;
}

}  // namespace

bool ApplyDesktopPalette(QTextStream& error)
{
    const QByteArray wanted = qgetenv("QUORVANE_SNAPSHOT_PALETTE");
    if (wanted.isEmpty() || wanted == "light")
        return true;  // the platform's own, light offscreen
    if (wanted == "dark") {
        QApplication::setPalette(DarkPalette());
        return true;
    }
    error << "QUORVANE_SNAPSHOT_PALETTE is light or dark, not " << wanted << '\n';
    return false;
}

}  // namespace quorvane::snapshot
