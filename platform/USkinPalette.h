// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the windows' system elements. The layout was drawn against
// the classic light desktop colours (white fields, black text, navy
// selection, a grey button face) and its pictures assume them, so the windows
// keep these colours whatever palette the desktop's theme hands the program:
// under a dark theme the captions would otherwise vanish into the white
// panels and the entry fields turn into black boxes.
#pragma once

#include <QColor>
#include <QPalette>

namespace quorvane {

// The classic colours the layout names by role.
namespace classic {
inline const QColor WindowText(0x00, 0x00, 0x00);     // clWindowText
inline const QColor Window(0xFF, 0xFF, 0xFF);         // clWindow: entry fields
inline const QColor BtnFace(0xD4, 0xD0, 0xC8);        // clBtnFace
inline const QColor BtnText(0x00, 0x00, 0x00);        // clBtnText
inline const QColor Highlight(0x00, 0x00, 0x80);      // clHighlight: navy selection
inline const QColor HighlightText(0xFF, 0xFF, 0xFF);  // clHighlightText
inline const QColor BtnHighlight(0xFF, 0xFF, 0xFF);   // clBtnHighlight
inline const QColor Light3D(0xE3, 0xE1, 0xDC);        // between face and highlight
inline const QColor BtnShadow(0x80, 0x80, 0x80);      // clBtnShadow
inline const QColor DkShadow3D(0x40, 0x40, 0x40);     // cl3DDkShadow
inline const QColor GrayText(0x80, 0x80, 0x80);       // clGrayText
inline const QColor InfoBk(0xFF, 0xFF, 0xE1);         // clInfoBk: hints
inline const QColor InfoText(0x00, 0x00, 0x00);       // clInfoText
inline const QColor Link(0x00, 0x00, 0xFF);
inline const QColor LinkVisited(0x80, 0x00, 0x80);
}  // namespace classic

// The fixed colours the layouts name, whatever the palette.
namespace layout {
inline const QColor White(0xFF, 0xFF, 0xFF);   // clWhite
inline const QColor Red(0xFF, 0x00, 0x00);     // clRed
inline const QColor Blue(0x00, 0x00, 0xFF);    // clBlue
inline const QColor Maroon(0x80, 0x00, 0x00);  // clMaroon
}  // namespace layout

// The white of the calculator panels and of the host panel they fill, which
// the body picture around them meets.
inline const QColor PanelWhite = layout::White;

// Every role of every colour group set from the classic colours, so nothing
// of the desktop's palette shows through a widget that carries it:
//   SkinPalette().color(QPalette::Base)      -> #FFFFFF
//   SkinPalette().color(QPalette::Highlight) -> #000080
QPalette SkinPalette();

}  // namespace quorvane
