// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus panel's controls and their table: one row per control with
// where it stands, its font, colour and caption or picture, its Tab stop,
// what a screen reader says, how 复制结果 copies it and its key.
#pragma once

#include "UControlRow.h"

namespace quorvane {

// The controls, in the order the table makes them; the panel holds them as
// its own members (TFrmBonus derives from this struct privately).
struct TBonusControls {
    TPictureButton* BtnCalc = nullptr;
    TPictureButton* BtnReset = nullptr;
    TPictureButton* BtnAnti = nullptr;
    TImage* Image4 = nullptr;
    QLineEdit* txtIncome = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* LblRate = nullptr;
    QLabel* LblDeduct = nullptr;
    QLineEdit* txtTax = nullptr;
    QLineEdit* TxtIncomeTaxed = nullptr;
    QLabel* LblMsg_1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* LblAverage = nullptr;
    QLabel* LblMsg_2 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* lblCalc1 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* lblCalc2 = nullptr;
    QLabel* StaticText4 = nullptr;
    TLinkButton* LblCurve = nullptr;
    QLabel* lblWarn = nullptr;
    QLabel* lblCurveMsg = nullptr;  // why the curve could not be opened
};

const TTable<TBonusControls>& BonusTable();

// The design size of the panel; in use it fills its host area, and every
// control keeps its place from the top-left corner.
inline constexpr int BonusDesignWidth = 1001;
inline constexpr int BonusDesignHeight = 495;

}  // namespace quorvane
