// SPDX-License-Identifier: GPL-3.0-or-later
// The comprehensive-income panel's controls and their table: one row per
// control with where it stands, its font, colour and caption or picture, its
// Tab stop, what a screen reader says, how 复制结果 copies it and its key.
#pragma once

#include "UControlRow.h"

#include <vector>

namespace quorvane {

// The controls, in the order the table makes them; the panel holds them as
// its own members (TFrmAnnual derives from this struct privately).
struct TAnnualControls {
    QLabel* StaticTitle = nullptr;
    QLabel* StaticYear = nullptr;
    QComboBox* CmbYear = nullptr;
    QLabel* StaticIncome = nullptr;
    QLineEdit* txtIncome = nullptr;
    QLabel* lblMsg_1 = nullptr;
    QLabel* StaticSafe = nullptr;
    QLineEdit* txtSafe = nullptr;
    QLabel* lblMsg_2 = nullptr;
    QLabel* StaticSpecial = nullptr;
    QLineEdit* txtSpecial = nullptr;
    TPictureButton* BtnSpecial = nullptr;
    QLabel* lblMsg_3 = nullptr;
    QLabel* StaticOther = nullptr;
    QLineEdit* txtOther = nullptr;
    QLabel* lblMsg_4 = nullptr;
    QLabel* StaticBonus = nullptr;
    QLineEdit* txtBonus = nullptr;
    QLabel* lblMsg_5 = nullptr;
    QLabel* StaticMonth = nullptr;
    QComboBox* CmbMonth = nullptr;
    QLabel* StaticRule = nullptr;
    QComboBox* CmbRule = nullptr;
    QLabel* lblMsg_6 = nullptr;
    TPictureButton* BtnCalc = nullptr;
    TPictureButton* BtnReset = nullptr;
    QLabel* StaticWageTax = nullptr;
    QLabel* LblWageTax = nullptr;
    QLabel* StaticFirstMonth = nullptr;
    QLabel* LblFirstMonth = nullptr;
    QLabel* StaticLastMonth = nullptr;
    QLabel* LblLastMonth = nullptr;
    QLabel* lblMonthsNote = nullptr;
    QLabel* StaticSeparate = nullptr;
    QLabel* LblSeparate = nullptr;
    QLabel* StaticCombined = nullptr;
    QLabel* LblCombined = nullptr;
    QLabel* StaticSettlement = nullptr;
    QLabel* LblSettlement = nullptr;
    QLabel* lblWarn = nullptr;
    TImage* Image2 = nullptr;
    TLinkButton* LblSchedule = nullptr;
    TLinkButton* LblCurve = nullptr;
    QLabel* lblCurveMsg = nullptr;
    QLabel* lblChoice = nullptr;
    QLabel* lblBestSplit = nullptr;
    QLabel* lblEdits = nullptr;
    QLabel* StaticCalc1 = nullptr;
    QLabel* lblCalc1 = nullptr;
    QLabel* StaticCalc2 = nullptr;
    QLabel* lblCalc2 = nullptr;
    QLabel* StaticCalc3 = nullptr;
    QLabel* lblCalc3 = nullptr;
    QLabel* StaticCalc4 = nullptr;
    QLabel* lblCalc4 = nullptr;
};

const TTable<TAnnualControls>& AnnualPanelTable();

// The basic-deduction rules' list, in the order of TBasicRule.
const std::vector<const char*>& AnnualRuleItems();

}  // namespace quorvane
