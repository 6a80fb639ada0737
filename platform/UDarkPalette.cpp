// SPDX-License-Identifier: GPL-3.0-or-later
#include "UDarkPalette.h"

#include <QColor>

namespace quorvane {

QPalette DarkDesktopPalette()
{
    const QColor grey(0x42, 0x42, 0x45);
    const QColor field(0x2A, 0x2A, 0x2A);
    const QColor white(0xFF, 0xFF, 0xFF);
    // The two-colour palette derives the 3D shades from the grey; the roles
    // set after it hold in every colour group, the disabled one included.
    QPalette dark(white, grey);
    dark.setColor(QPalette::Window, grey);
    dark.setColor(QPalette::WindowText, white);
    dark.setColor(QPalette::Base, field);
    dark.setColor(QPalette::AlternateBase, grey);
    dark.setColor(QPalette::Text, QColor(0xD3, 0xD3, 0xD3));
    dark.setColor(QPalette::Button, grey);
    dark.setColor(QPalette::ButtonText, white);
    dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8A));
    // Breeze Dark's own near-white: a light theme's is pure white.
    dark.setColor(QPalette::HighlightedText, QColor(0xFC, 0xFC, 0xFC));
    dark.setColor(QPalette::ToolTipBase, field);
    dark.setColor(QPalette::ToolTipText, white);
    return dark;
}

}  // namespace quorvane
