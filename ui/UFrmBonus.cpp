// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmBonus.h"

#include "UContextMenus.h"
#include "UControlBuilder.h"
#include "UCurveLoader.h"
#include "UFieldAdapters.h"
#include "UPanelLayout.h"
#include "UResultCopy.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace quorvane {

namespace {

// The main Enter key and the one on the numeric pad alike.
bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void ShowText(QLabel* label, const std::string& text)
{
    SetSizedText(label, QString::fromStdString(text));
}

}  // namespace

// The panel's controls behind the interfaces of its actions.
class TFrmBonus::TActionsView : public TBonusView {
public:
    explicit TActionsView(TFrmBonus& panel)
        : Income(panel.txtIncome), Tax(panel.txtTax), AfterTax(panel.TxtIncomeTaxed),
          IncomeMessage(panel.LblMsg_1), AfterTaxMessage(panel.LblMsg_2), FPanel(panel)
    {}

    TBonusFields Fields() { return {Income, IncomeMessage, Tax, AfterTax, AfterTaxMessage}; }

    void ShowResultLabels(const std::string& average, const std::string& rate,
                          const std::string& deduct) override
    {
        ShowText(FPanel.LblAverage, average);
        ShowText(FPanel.LblRate, rate);
        ShowText(FPanel.LblDeduct, deduct);
    }
    void ShowFormula(const std::array<std::string, 2>& lines) override
    {
        ShowText(FPanel.lblCalc1, lines[0]);
        ShowText(FPanel.lblCalc2, lines[1]);
    }
    void ShowWarning(const std::string& line) override { ShowText(FPanel.lblWarn, line); }

    TEditField Income, Tax, AfterTax;
    TLabelMessage IncomeMessage, AfterTaxMessage;

private:
    TFrmBonus& FPanel;
};

TFrmBonus::TFrmBonus(QWidget* owner) : QWidget(owner)
{
    // White before its controls are made: set afterwards, the panel's palette
    // would be handed down to each of them again.
    PaintPanelWhite(this);
    const TBuiltControls built = BuildControls<TBonusControls>(*this, this, BonusTable());
    // Design size only: the main window's host area resizes the panel.
    resize(BonusDesignWidth, BonusDesignHeight);
    ConnectHandlers();
    FView = std::make_unique<TActionsView>(*this);
    FActions = std::make_unique<TBonusActions>(FCalc, FView->Fields(), *FView);
    ClearResults();
    // Results can be selected, and copied whole with "复制结果".
    FResultCopy =
        InstallResultCopy(this, built.Copy, BonusTable().CopyKey, [this] { return FActions->ShowsResult(); });
    // Qt's menu of each field, in the skin's colours.
    SkinFieldMenus(this);
}

TFrmBonus::~TFrmBonus() = default;

void TFrmBonus::ConnectHandlers()
{
    connect(BtnCalc, &TPictureButton::clicked, this, [this] { BtnCalcClick(BtnCalc); });
    connect(BtnReset, &TPictureButton::clicked, this, [this] { BtnResetClick(BtnReset); });
    connect(BtnAnti, &TPictureButton::clicked, this, [this] { BtnAntiClick(BtnAnti); });
    connect(LblCurve, &TLinkButton::clicked, this, [this] { LblCurveClick(LblCurve); });
    // txtTax only receives results and has no key handler.
    txtIncome->installEventFilter(this);
    TxtIncomeTaxed->installEventFilter(this);
}

bool TFrmBonus::eventFilter(QObject* watched, QEvent* event)
{
    // A held Enter acts once, as the buttons' keys do.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtIncome)
            txtIncomeKeyDown(watched, key->key(), key->modifiers());
        else if (watched == TxtIncomeTaxed)
            TxtIncomeTaxedKeyDown(watched, key->key(), key->modifiers());
    }
    // The key is never consumed: the field goes on to handle it as usual.
    return QWidget::eventFilter(watched, event);
}

void TFrmBonus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window system's own show events (a window restored from the taskbar)
    // are not the panel being chosen, and the focus stays where it was.
    if (!event->spontaneous())
        txtIncome->setFocus();
}

void TFrmBonus::ClearResults()
{
    FActions->ClearResults();
}

// Calculate.
void TFrmBonus::BtnCalcClick(QObject*)
{
    const bool calculated = FActions->Calculate();
    FResultCopy->TakeShown();
    FollowInCurve(calculated ? std::optional<double>(FCalc.FIncome) : std::nullopt);
}

// Reset.
void TFrmBonus::BtnResetClick(QObject*)
{
    FActions->Reset();
    FResultCopy->TakeShown();
    FollowInCurve(std::nullopt);
}

// Reverse; unlike the other two it clears nothing before reading.
void TFrmBonus::BtnAntiClick(QObject*)
{
    // A refused after-tax amount leaves the results, the curve and the text
    // 复制结果 copies as they were: the refused amount is no part of them.
    if (FActions->Reverse()) {
        FResultCopy->TakeShown();
        FollowInCurve(FCalc.FIncome);
    }
}

void TFrmBonus::LblCurveClick(QObject*)
{
    OpenCurve(FCurveWindow, &FCurveModel, this, lblCurveMsg);
}

void TFrmBonus::FollowInCurve(std::optional<double> bonus)
{
    FCurveModel.SetBonus(bonus);
    if (FCurveWindow != nullptr && FCurveWindow->isVisible())
        FCurveWindow->Refresh();
}

void TFrmBonus::txtIncomeKeyDown(QObject* sender, int key, Qt::KeyboardModifiers)
{
    if (IsEnterKey(key))
        BtnCalcClick(sender);
}

void TFrmBonus::TxtIncomeTaxedKeyDown(QObject* sender, int key, Qt::KeyboardModifiers)
{
    if (IsEnterKey(key))
        BtnAntiClick(sender);
}

}  // namespace quorvane
