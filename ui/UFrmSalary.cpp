// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmSalary.h"

#include "QuorvaneSettings.h"
#include "UContextMenus.h"
#include "UControlBuilder.h"
#include "UDesktop.h"
#include "UFieldAdapters.h"
#include "UFocusWheel.h"
#include "UPanelLayout.h"
#include "UResultCopy.h"
#include "UWebSite.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include <cstdio>

namespace quorvane {

namespace {

// ---- The panel's fixed texts. ------------------------------------------------
const char* const NewVersionText = "发现新版本，功能更强大，敬请更新！";
const char* const NewVersionCaption = "提示";

// -------------------------------------------------------------------------------

// Result, message and formula labels are sized to their text.
void ShowText(QLabel* label, const std::string& text)
{
    SetSizedText(label, QString::fromStdString(text));
}

// The threshold list draws its items as plain text in its own font, each
// 16 pixels high, as a fixed-height owner-drawn list without a drawing handler.
class TFixedHeightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
    }

private:
    static constexpr int ItemHeight = 16;
};

// A date as "yy-mm-dd": the year modulo 100 and plain hyphens, whatever the
// regional date format; two such texts sort by their characters.
std::string DateText(int year, int month, int day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%02d", (year % 100 + 100) % 100, month, day);
    return text;
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The panel's controls behind the interfaces of its actions.
class TFrmSalary::TActionsView : public TSalaryView {
public:
    explicit TActionsView(TFrmSalary& panel)
        : Income(panel.txtIncome), Safe(panel.txtSafe), Tax(panel.TxtTax), AfterTax(panel.TxtAfterTax),
          IncomeMessage(panel.lblMsg_1), SafeMessage(panel.lblMsg_2), TaxMessage(panel.lblMsg_3),
          AfterTaxMessage(panel.lblMsg_4), FPanel(panel)
    {}

    TSalaryFields Fields()
    {
        return {Income, IncomeMessage, Safe, SafeMessage, Tax, TaxMessage, AfterTax, AfterTaxMessage};
    }

    std::string ChosenPoint() const override { return FPanel.CmbPoint->currentText().toStdString(); }
    void ChooseFirstPoint() override { FPanel.CmbPoint->setCurrentIndex(0); }
    void ShowResultLabels(const std::string& taxableIncome, const std::string& rate,
                          const std::string& deduct) override
    {
        ShowText(FPanel.LblTaxableIncome, taxableIncome);
        ShowText(FPanel.LblRate, rate);
        ShowText(FPanel.LblDeduct, deduct);
    }
    void ShowFormula(const std::array<std::string, 3>& lines) override
    {
        ShowText(FPanel.lblCalc1, lines[0]);
        ShowText(FPanel.lblCalc2, lines[1]);
        ShowText(FPanel.lblCalc3, lines[2]);
    }

    TEditField Income, Safe, Tax, AfterTax;
    TLabelMessage IncomeMessage, SafeMessage, TaxMessage, AfterTaxMessage;

private:
    TFrmSalary& FPanel;
};

TFrmSalary::TFrmSalary(QWidget* owner, TDesktop& desktop) : QWidget(owner), FDesktop(desktop)
{
    // White before its controls are made: set afterwards, the panel's palette
    // would be handed down to each of them again.
    PaintPanelWhite(this);
    const TBuiltControls built = BuildControls<TSalaryControls>(*this, this, SalaryTable());
    resize(SalaryDesignWidth, SalaryDesignHeight);  // the host area resizes it in use
    FillPointList();
    ConnectHandlers();
    FView = std::make_unique<TActionsView>(*this);
    FActions = std::make_unique<TSalaryActions>(FCalc, FView->Fields(), *FView);
    ClearResults();
    // Results can be selected, and copied whole with "复制结果".
    FResultCopy = InstallResultCopy(this, built.Copy, SalaryTable().CopyKey,
                                    [this] { return FActions->ShowsResult(); });
    // Qt's menu of each field, in the skin's colours.
    SkinFieldMenus(this);
}

TFrmSalary::~TFrmSalary() = default;

void TFrmSalary::FillPointList()
{
    CmbPoint->setItemDelegate(new TFixedHeightItems(CmbPoint));
    new TFocusWheel(CmbPoint);
    for (const char* item : SalaryPointItems())
        CmbPoint->addItem(QString::fromLatin1(item));
    CmbPoint->setCurrentIndex(0);
}

void TFrmSalary::ConnectHandlers()
{
    connect(BtnCalc, &TPictureButton::clicked, this, [this] { BtnCalcClick(BtnCalc); });
    connect(BtnReset, &TPictureButton::clicked, this, [this] { BtnResetClick(BtnReset); });
    connect(BtnAntiTax, &TPictureButton::clicked, this, [this] { BtnAntiTaxClick(BtnAntiTax); });
    connect(BtnAntiAfterTax, &TPictureButton::clicked, this,
            [this] { BtnAntiAfterTaxClick(BtnAntiAfterTax); });
    txtIncome->installEventFilter(this);
    txtSafe->installEventFilter(this);
}

void TFrmSalary::ClearResults()
{
    FActions->ClearResults();
}

void TFrmSalary::CheckNewVersion()
{
    if (!HasNewVersionReminder)
        return;  // a build for a release that has no successor yet
    const QDate today = FDesktop.Today();
    if (DateText(today.year(), today.month(), today.day()) <=
        DateText(NewVersionYear, NewVersionMonth, NewVersionDay))
        return;
    // Only its OK opens the site: Esc or the window's close button decline it.
    if (FDesktop.ShowInformationOk(this, QString::fromUtf8(NewVersionText),
                                   QString::fromUtf8(NewVersionCaption)))
        OpenWebSite(FDesktop, this);
}

// Calculate; a calculation that found tax due ends with the reminder.
// Every handler clears the results first, so what the panel shows after it
// is the result of this action or none: that is what 复制结果 copies.
void TFrmSalary::BtnCalcClick(QObject*)
{
    const bool taxed = FActions->Calculate();
    FResultCopy->TakeShown();
    if (taxed)
        CheckNewVersion();
}

// Reset: the calculation state is left alone.
void TFrmSalary::BtnResetClick(QObject*)
{
    FActions->Reset();
    FResultCopy->TakeShown();
}

// Both reverses end with a Calculate of the salary they found, reminder included.
void TFrmSalary::BtnAntiTaxClick(QObject*)
{
    const bool taxed = FActions->ReverseFromTax();
    FResultCopy->TakeShown();
    if (taxed)
        CheckNewVersion();
}

void TFrmSalary::BtnAntiAfterTaxClick(QObject*)
{
    const bool taxed = FActions->ReverseFromAfterTax();
    FResultCopy->TakeShown();
    if (taxed)
        CheckNewVersion();
}

// The key goes on to the field whatever happens here.
void TFrmSalary::txtIncomeKeyDown(QObject* sender, int key, Qt::KeyboardModifiers)
{
    if (IsEnterKey(key))
        BtnCalcClick(sender);
}

// Only the panel's own showing counts: the window system's show events (the
// window coming back from the task bar) leave the focus where it was.
void TFrmSalary::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && isVisible())
        txtIncome->setFocus();
}

bool TFrmSalary::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == txtIncome || watched == txtSafe) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held Enter calculates once: its repeats would start calculation
        // after calculation, each with its reminder.
        if (!key->isAutoRepeat())
            txtIncomeKeyDown(watched, key->key(), key->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quorvane
