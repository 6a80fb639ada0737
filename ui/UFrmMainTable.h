// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and their table: the pictures of the frame,
// the title band's buttons and links, and the white area that hosts one
// calculator panel at a time.
#pragma once

#include "UControlRow.h"

namespace quorvane {

// The controls, in the order the table makes them; the window holds them as
// its own members (TFrmMain derives from this struct privately).
struct TMainControls {
    TImage* Image2 = nullptr;
    TImage* Image4 = nullptr;
    TImage* Image1 = nullptr;
    TPictureButton* BtnClose = nullptr;
    TPictureButton* BtnMini = nullptr;
    TLabel* LblTitle = nullptr;
    TPictureButton* BtnGZ = nullptr;
    TLinkButton* LblCopy = nullptr;
    TImage* Image3 = nullptr;
    TPictureButton* BtnNian = nullptr;
    TPictureButton* BtnAnnual = nullptr;
    TLinkButton* LblHome = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* panelGZ = nullptr;
    QWidget* panelNian = nullptr;
    QWidget* panelAnnual = nullptr;
};

const TTable<TMainControls>& MainTable();

// Panel1, the white area that hosts one calculator panel at a time, and so
// the size a panel has in use.
inline constexpr TBox HostArea{8, 124, 913, 425};
inline constexpr TBox PanelArea{0, 0, HostArea.Width, HostArea.Height};

}  // namespace quorvane
