// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window's controls and their table.
#pragma once

#include "UControlRow.h"

namespace quorvane {

// The controls, in the order the table makes them; the window holds them as
// its own members (TFrmSchedule derives from this struct privately).
struct TScheduleControls {
    QLabel* StaticTitle = nullptr;
    QTableView* GridSchedule = nullptr;
    QPushButton* BtnCopy = nullptr;
    QPushButton* BtnSaveCsv = nullptr;
    QLabel* lblMsg = nullptr;
};

const TTable<TScheduleControls>& ScheduleTable();

// The panels' caption face, which the table's header takes too.
extern const TLayoutFont ScheduleHeaderFont;

}  // namespace quorvane
