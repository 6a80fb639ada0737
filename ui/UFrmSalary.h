// SPDX-License-Identifier: GPL-3.0-or-later
// The salary calculator panel: a monthly pre-tax salary, the social insurance
// and housing fund and the threshold in; taxable income, rate, quick
// deduction, tax, after-tax salary and three formula lines out. Two reverse
// buttons find the pre-tax salary from a tax or an after-tax salary and then
// calculate forward from it. A taxed calculation ends with the new-version
// reminder.
#pragma once

#include "UImageList.h"
#include "USalaryActions.h"
#include "USalaryCalc.h"

#include <QPoint>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace quorvane {

class TDesktop;
class TImage;
class TPictureButton;
class TResultCopy;

class TFrmSalary : public QWidget {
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
    void CreateControls();
    void ApplyLayout();
    void FillPointList();
    void ConnectHandlers();

    // The controls of the layout; Qt's parent chain owns them.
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
    TImageList ImgListBtn;

    TDesktop& FDesktop;  // the reminder's box and browser
    TSalaryCalc FCalc;   // the last calculation's amounts; its steps touch no control

    // The controls as the actions see them, and the actions.
    class TControls;
    std::unique_ptr<TControls> FControls;
    TResultCopy* FResultCopy = nullptr;  // the last calculation's text, owned by the panel
    std::unique_ptr<TSalaryActions> FActions;
};

}  // namespace quorvane
