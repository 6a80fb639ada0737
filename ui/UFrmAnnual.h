// SPDX-License-Identifier: GPL-3.0-or-later
// The comprehensive-income panel (综合所得): a year under the current rules
// at a glance. The tax year, the monthly salary, insurance, special and other
// deductions, the year-end bonus, the hire month and the basic-deduction rule
// in; the year's withholding, the first and last month's, the bonus taxed on
// its own or with the wages, the best split, the settlement and explanation
// lines out, every figure from the core (TYearPlanActions). Its links open the
// year month by month, editable, and the after-tax curve of the bonus.
//
// The main window makes it the first time it is chosen; its dialog and
// windows are made the first time they are opened.
#pragma once

#include "UFrmAnnualTable.h"
#include "UFrmSchedule.h"
#include "UTaxYear.h"
#include "UYearBonusCurveModel.h"
#include "UYearPlanActions.h"

#include <QWidget>

#include <memory>

namespace quorvane {

class TCurveWindow;
class TDesktop;
class TResultCopy;
class TSpecialDialog;

// The controls are the panel's own members, made from AnnualPanelTable().
class TFrmAnnual : public QWidget, private TAnnualControls {
    Q_OBJECT
public:
    // Today's date for the year list comes from `desktop`; saving the months
    // as CSV goes through `services`. `desktop` must outlive the panel.
    TFrmAnnual(QWidget* owner, TDesktop& desktop, TScheduleServices services);
    ~TFrmAnnual() override;

    // The plan of the last calculation and its result.
    const TYearPlanActions& Calculation() const { return *FActions; }

    // Event handlers. Each receives its sender; the key's shift state is
    // received and ignored.
    void BtnCalcClick(QObject* sender);
    void BtnResetClick(QObject* sender);
    // The special deductions item by item; OK writes the month's total, by
    // the chosen year's standards, into 专项附加扣除.
    void BtnSpecialClick(QObject* sender);
    // The year month by month, of the last calculation (calculated first if
    // there is none): a month's pay edited there is calculated here too.
    void LblScheduleClick(QObject* sender);
    void LblCurveClick(QObject* sender);
    // Enter in any amount field calculates.
    void txtIncomeKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
    // Another year: the total of the dialog's items follows its standards.
    void CmbYearChange(QObject* sender);

protected:
    // Becoming visible puts the focus into 税前月薪.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillLists();
    void ConnectHandlers();
    // After each action: what 复制结果 copies, and the open windows follow.
    void FollowResult();
    // The curve, if open, shows the bonus of the result shown, or none.
    void FollowInCurve();
    // Whether 专项附加扣除 still holds the total the dialog wrote and the
    // chosen year refuses one of its items (infant care before 2022).
    bool SpecialTotalRefused() const;
    void ApplyScheduleEdits();

    TDesktop& FDesktop;
    TScheduleServices FServices;

    // The controls as the actions see them, and the actions.
    class TActionsView;
    std::unique_ptr<TActionsView> FView;
    std::unique_ptr<TYearPlanActions> FActions;
    TResultCopy* FResultCopy = nullptr;  // owned by the panel

    TSpecialItems FSpecialItems;         // the dialog's items, as last accepted
    QString FSpecialText;                // what the dialog last wrote into 专项附加扣除
    TSpecialDialog* FSpecial = nullptr;  // made on first use, owned by the panel
    TFrmSchedule* FSchedule = nullptr;   // likewise, a window of its own
    TYearBonusCurveModel FCurveModel;
    TCurveWindow* FCurveWindow = nullptr;  // made on first use, owned by the main window
};

}  // namespace quorvane
