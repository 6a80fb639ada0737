// SPDX-License-Identifier: GPL-3.0-or-later
// Colours that more than one picture shares, or that the windows' layout relies
// on (the outline must meet across the pictures, the hover looks must match the
// list images). Colours private to one drawing stay in that drawing's file; the
// panels' white, which the body picture meets, is the windows' (USkinPalette.h).
#pragma once

#include <QColor>

namespace quorvane::skin {

inline const QColor Outline(0x00, 0x75, 0xAA);  // 1-pixel line round the main window
inline const QColor BarBlue(0x00, 0xA1, 0xE9);  // bottom bar
inline const QColor CloseHover(0xD5, 0x3F, 0x27);
inline const QColor MiniHover(0x3A, 0x95, 0xDE);
inline const QColor SealRed(0xE6, 0x00, 0x12);
inline const QColor TableHeader(0xE6, 0xE4, 0xE9);

inline const QColor TitlePale(0xAB, 0xE5, 0xFD);   // left edge of the title band
inline const QColor TitleDeep(0x02, 0xA0, 0xE7);   // middle of the title band
inline const QColor TitleRight(0x12, 0xB4, 0xFC);  // right edge of the title band

inline const QColor CaptionCyan(0x7E, 0xFE, 0xFD);  // captions of the two large buttons
inline const QColor CaptionNavy(0x14, 0x33, 0x6C);  // their outline

}  // namespace quorvane::skin
