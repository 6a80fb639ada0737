// SPDX-License-Identifier: GPL-3.0-or-later
// The year month by month: a window with the plan's withholding schedule as
// a table. A month's salary, insurance and special deductions are edited in
// the table, and the whole year is computed again by the core; the owner
// hears of it through PlanEdited and reads Plan(). The table is copied whole
// as tab-separated text (复制表格, Ctrl+C) or saved as the CSV of
// `quorvane plan --csv` (保存为 CSV, Ctrl+S); Esc closes the window.
//
// Made by its owner when first asked for, never at start-up:
//   if (!FSchedule) FSchedule = new TFrmSchedule(this, DesktopScheduleServices());
//   FSchedule->SetPlan(input); FSchedule->show(); FSchedule->raise();
#pragma once

#include "UFrmScheduleTable.h"
#include "UYearPlan.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace quorvane {

class TScheduleModel;

// What saving needs of the desktop, so that tests answer instead of a dialog.
struct TScheduleServices {
    // The file to write, `suggested` offered as its name; empty when the user
    // gives up.
    std::function<QString(QWidget* owner, const QString& suggested)> ChooseSaveFile;
    // Tells the user that a save failed (a box on the desktop).
    std::function<void(QWidget* owner, const QString& text)> ShowProblem;
};

// The desktop's own: the save dialog and a warning box.
TScheduleServices DesktopScheduleServices();

// The controls are the window's own members, made from ScheduleTable().
class TFrmSchedule : public QWidget, private TScheduleControls {
    Q_OBJECT
public:
    TFrmSchedule(QWidget* owner, TScheduleServices services);
    ~TFrmSchedule() override;

    // Shows `input`'s year; false, and an empty table, when the core has a
    // PlanProblem with it (the owner checks its input first).
    bool SetPlan(const TPlanInput& input);
    // The plan with the edits made in the table, and its result.
    const TPlanInput& Plan() const;
    const TPlanResult& Result() const;

    // The table as tab-separated text: a header line, a line per month.
    QString TableText() const;
    // TableText() to the clipboard.
    void CopyTable();
    // Asks for a file and writes the months as `quorvane plan --csv` does;
    // a failed write is told through the services. True when written.
    bool SaveCsv();

signals:
    // A month was edited and the year computed again.
    void PlanEdited();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpGrid();
    void ConnectHandlers();
    void ShowMessage(const QString& text);

    TScheduleModel* FModel = nullptr;
    TScheduleServices FServices;
};

}  // namespace quorvane
