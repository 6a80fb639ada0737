// SPDX-License-Identifier: GPL-3.0-or-later
// The salary panel's controls and their table: one row per control with
// where it stands, its font, colour and caption or picture, its Tab stop,
// what a screen reader says, how 复制结果 copies it and its key.
#pragma once

#include "UControlRow.h"

#include <vector>

namespace quorvane {

// The controls, in the order the table makes them; the panel holds them as
// its own members (TFrmSalary derives from this struct privately).
struct TSalaryControls {
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* txtIncome = nullptr;
    QLabel* lblMsg_1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* txtSafe = nullptr;
    QLabel* lblMsg_2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QComboBox* CmbPoint = nullptr;
    TPictureButton* BtnCalc = nullptr;
    TPictureButton* BtnReset = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* LblTaxableIncome = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* LblRate = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* LblDeduct = nullptr;
    QLabel* StaticText4 = nullptr;
    QLineEdit* TxtTax = nullptr;
    TPictureButton* BtnAntiTax = nullptr;
    QLabel* lblMsg_3 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLineEdit* TxtAfterTax = nullptr;
    TPictureButton* BtnAntiAfterTax = nullptr;
    QLabel* lblMsg_4 = nullptr;
    TImage* Image2 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* lblCalc1 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* lblCalc2 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* lblCalc3 = nullptr;
};

const TTable<TSalaryControls>& SalaryTable();

// The threshold list's items, in order; item 0 is chosen at creation and by Reset.
const std::vector<const char*>& SalaryPointItems();

// The design size of the panel; in use it fills its host area.
inline constexpr int SalaryDesignWidth = 933;
inline constexpr int SalaryDesignHeight = 446;

}  // namespace quorvane
