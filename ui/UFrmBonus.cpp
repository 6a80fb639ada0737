// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmBonus.h"

#include "UAccessibleTexts.h"
#include "UContextMenus.h"
#include "UCurveLoader.h"
#include "UFieldAdapters.h"
#include "UFrmMain.h"
#include "UFrmBonusLayout.h"
#include "UKeyBindings.h"
#include "UResultCopy.h"
#include "ULinkButton.h"
#include "UImage.h"
#include "UPictureButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>

namespace quorvane {

namespace {

// Key code 13: the main Enter key and the one on the numeric pad alike.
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
class TFrmBonus::TControls : public TBonusView {
public:
    explicit TControls(TFrmBonus& panel)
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

TFrmBonus::TFrmBonus(QWidget* owner) : QWidget(owner), ImgListBtn(PanelButtonLooks())
{
    setObjectName(QStringLiteral("FrmNian"));
    // Design size only: the main window's host area resizes the panel.
    resize(BonusDesignWidth, BonusDesignHeight);
    CreateControls();
    ApplyLayout();
    ConnectHandlers();
    FControls = std::make_unique<TControls>(*this);
    FActions = std::make_unique<TBonusActions>(FCalc, FControls->Fields(), *FControls);
    ClearResults();
    // Screen readers name the fields after the captions now in place.
    ApplyAccessibleTexts(this, BonusAccessibleTexts());
    // Every button on a key, shown in its hint; asleep while the panel is hidden.
    BindKeys(this);
    // Results can be selected, and copied whole with "复制结果".
    FResultCopy = InstallResultCopy(this, BonusResultLayout());
    // Qt's menu of each field, in the skin's colours.
    SkinFieldMenus(this);
}

TFrmBonus::~TFrmBonus() = default;

// Created in the layout's order, which is also the order they paint in.
void TFrmBonus::CreateControls()
{
    BtnCalc = NewControl<TPictureButton>(this, "BtnCalc");
    BtnReset = NewControl<TPictureButton>(this, "BtnReset");
    BtnAnti = NewControl<TPictureButton>(this, "BtnAnti");
    Image4 = NewControl<TImage>(this, "Image4");
    txtIncome = NewField(this, "txtIncome");
    StaticText1 = NewLabel(this, "StaticText1");
    StaticText8 = NewLabel(this, "StaticText8");
    StaticText9 = NewLabel(this, "StaticText9");
    StaticText11 = NewLabel(this, "StaticText11");
    StaticText12 = NewLabel(this, "StaticText12");
    LblRate = NewLabel(this, "LblRate");
    LblDeduct = NewLabel(this, "LblDeduct");
    txtTax = NewField(this, "txtTax");
    TxtIncomeTaxed = NewField(this, "TxtIncomeTaxed");
    LblMsg_1 = NewLabel(this, "LblMsg_1");
    StaticText2 = NewLabel(this, "StaticText2");
    LblAverage = NewLabel(this, "LblAverage");
    LblMsg_2 = NewLabel(this, "LblMsg_2");
    StaticText6 = NewLabel(this, "StaticText6");
    lblCalc1 = NewLabel(this, "lblCalc1");
    StaticText7 = NewLabel(this, "StaticText7");
    lblCalc2 = NewLabel(this, "lblCalc2");
    StaticText4 = NewLabel(this, "StaticText4");
    LblCurve = NewControl<TLinkButton>(this, "LblCurve");
    lblWarn = NewLabel(this, "lblWarn");
    lblCurveMsg = NewLabel(this, "lblCurveMsg");
}

void TFrmBonus::ApplyLayout()
{
    ApplyPanelLayout(this, BonusLayout());
}

void TFrmBonus::ConnectHandlers()
{
    BtnCalc->SetLooks(ImgListBtn, CalcRestingLook, CalcPressedLook);
    BtnReset->SetLooks(ImgListBtn, ResetRestingLook, ResetPressedLook);
    BtnAnti->SetLooks(ImgListBtn, ReverseRestingLook, ReversePressedLook);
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
    SetSizedText(lblCurveMsg, QString());
    if (FCurveWindow == nullptr) {
        const TCurveLoad load = LoadCurvePlugin();
        if (load.Plugin == nullptr) {
            // A line of its own: the dead-zone warning of the result stays.
            SetSizedText(lblCurveMsg, CurveLoadMessage(load));
            qWarning("quorvane: no curve plug-in: %s", qPrintable(load.Error));
            return;
        }
        // A window of its own that closes with the main window.
        FCurveWindow = load.Plugin->CreateCurveWindow(&FCurveModel, window());
    }
    FCurveWindow->Refresh();
    // Beside the main window, where it hides none of the fields.
    if (!FCurveWindow->isVisible())
        FCurveWindow->move(BesidePlace(window()->frameGeometry(), FCurveWindow->frameGeometry().size(),
                                       window()->screen()->availableGeometry()));
    FCurveWindow->show();
    FCurveWindow->raise();
    FCurveWindow->activateWindow();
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
