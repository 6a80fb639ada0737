// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus calculator panel: a bonus in, its tax and after-tax
// amount out with two explanation lines, or the bonus back from an after-tax
// amount. The main window creates it once and then only shows and hides it.
#pragma once

#include "UBonusActions.h"
#include "UBonusCalc.h"
#include "UBonusCurveModel.h"
#include "UFrmBonusTable.h"

#include <QWidget>

#include <memory>

namespace quorvane {

class TResultCopy;
class TCurveWindow;

// The controls are the panel's own members, made from BonusTable().
class TFrmBonus : public QWidget, private TBonusControls {
    Q_OBJECT
public:
    // Builds the layout and shows the reset texts; the panel does not show itself.
    explicit TFrmBonus(QWidget* owner);
    ~TFrmBonus() override;

    // The amounts of the last calculation (FIncome ... FIncomeTaxed).
    const TBonusCalc& Calculation() const { return FCalc; }

    // Event handlers, each handing its action to TBonusActions. Each receives
    // its sender; the key's shift state is received and ignored.
    void BtnCalcClick(QObject* sender);
    void BtnResetClick(QObject* sender);
    void BtnAntiClick(QObject* sender);
    void txtIncomeKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
    void TxtIncomeTaxedKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
    // Opens the after-tax curve (loading its plug-in the first time) or
    // brings it to the front; also on its key (Ctrl+G) anywhere in the panel.
    void LblCurveClick(QObject* sender);

    // Result labels back to their zero texts; messages and explanation lines blank.
    void ClearResults();

protected:
    // Becoming visible, at creation and on every return from the salary panel.
    void showEvent(QShowEvent* event) override;
    // The key handlers of the two entry fields that answer Enter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectHandlers();
    // The curve window, if open, shows the bonus of the panel's result, or
    // the empty range when the panel shows none.
    void FollowInCurve(std::optional<double> bonus);

    TBonusCalc FCalc;  // the last calculation's amounts; its steps touch no control

    // The controls as the actions see them, and the actions.
    class TActionsView;
    std::unique_ptr<TActionsView> FView;
    TResultCopy* FResultCopy = nullptr;  // the last calculation's text, owned by the panel
    std::unique_ptr<TBonusActions> FActions;

    TBonusCurveModel FCurveModel;
    TCurveWindow* FCurveWindow = nullptr;  // made on first use, owned by the main window
};

}  // namespace quorvane
