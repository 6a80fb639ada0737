// SPDX-License-Identifier: GPL-3.0-or-later
// The salary calculator panel: a monthly pre-tax salary, the social insurance
// and housing fund and the threshold in; taxable income, rate, quick
// deduction, tax, after-tax salary and three formula lines out. Two reverse
// buttons find the pre-tax salary from a tax or an after-tax salary and then
// calculate forward from it. A taxed calculation ends with the new-version
// reminder.
#pragma once

#include "UFrmSalaryTable.h"
#include "USalaryActions.h"
#include "USalaryCalc.h"

#include <QPoint>
#include <QWidget>

#include <memory>

namespace quorvane {

class TDesktop;
class TResultCopy;

// The controls are the panel's own members, made from SalaryTable().
class TFrmSalary : public QWidget, private TSalaryControls {
    Q_OBJECT
public:
    // Builds the panel from its layout with `owner` as parent, fills the
    // threshold list and clears the results. The reminder's box and browser
    // go through `desktop`, which must outlive the panel.
    TFrmSalary(QWidget* owner, TDesktop& desktop);
    ~TFrmSalary() override;

    // The amounts of the last calculation (FIncome ... FAfterTax).
    const TSalaryCalc& Calculation() const { return FCalc; }

    // The three result labels back at "0.00", "0.00%" and "0.00"; messages
    // and formula lines empty. The entry fields and the threshold stay.
    void ClearResults();
    // Once the build's reminder date has passed: the new-version box, then the
    // product web site. Run only at the end of a Calculate that found tax due;
    // does nothing in a build without the reminder.
    void CheckNewVersion();

    // Event handlers, each handing its action to TSalaryActions. Each receives
    // its sender; the key's shift state is received and ignored.
    void BtnCalcClick(QObject* sender);
    void BtnResetClick(QObject* sender);
    void BtnAntiTaxClick(QObject* sender);
    void BtnAntiAfterTaxClick(QObject* sender);
    void txtIncomeKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);

protected:
    // The panel becoming visible puts the focus into txtIncome.
    void showEvent(QShowEvent* event) override;
    // Routes key presses in txtIncome and txtSafe to txtIncomeKeyDown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillPointList();
    void ConnectHandlers();

    TDesktop& FDesktop;  // the reminder's box and browser
    TSalaryCalc FCalc;   // the last calculation's amounts; its steps touch no control

    // The controls as the actions see them, and the actions.
    class TActionsView;
    std::unique_ptr<TActionsView> FView;
    TResultCopy* FResultCopy = nullptr;  // the last calculation's text, owned by the panel
    std::unique_ptr<TSalaryActions> FActions;
};

}  // namespace quorvane
