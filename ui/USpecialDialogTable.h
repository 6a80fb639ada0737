// SPDX-License-Identifier: GPL-3.0-or-later
// The special deductions dialog's controls and their table.
#pragma once

#include "UControlRow.h"

namespace quorvane {

// The controls, in the order the table makes them; the dialog holds them as
// its own members (TSpecialDialog derives from this struct privately).
struct TSpecialControls {
    QLabel* StaticChildren = nullptr;
    QSpinBox* spnChildren = nullptr;
    QLabel* StaticInfants = nullptr;
    QSpinBox* spnInfants = nullptr;
    QLabel* lblMsg_1 = nullptr;
    QLabel* StaticElderly = nullptr;
    QComboBox* CmbElderly = nullptr;
    QLabel* StaticShare = nullptr;
    QLineEdit* txtShare = nullptr;
    QLabel* lblMsg_2 = nullptr;
    QLabel* StaticHousing = nullptr;
    QComboBox* CmbHousing = nullptr;
    QCheckBox* ChkDegree = nullptr;
    QLabel* StaticTotal = nullptr;
    QLabel* LblTotal = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};

const TTable<TSpecialControls>& SpecialTable();

}  // namespace quorvane
