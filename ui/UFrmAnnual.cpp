// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmAnnual.h"

#include "UContextMenus.h"
#include "UControlBuilder.h"
#include "UCurveLoader.h"
#include "UCurveModel.h"
#include "UDesktop.h"
#include "UFieldAdapters.h"
#include "UFocusWheel.h"
#include "UFrmMain.h"
#include "UFrmMainTable.h"
#include "UMoneyEntry.h"
#include "UPanelLayout.h"
#include "UResultCopy.h"
#include "USpecialDialog.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace quorvane {

namespace {

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString Words(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

}  // namespace

// The panel's controls behind the interfaces of its actions.
class TFrmAnnual::TActionsView : public TYearPlanView {
public:
    explicit TActionsView(TFrmAnnual& panel)
        : Income(panel.txtIncome), Safe(panel.txtSafe), Special(panel.txtSpecial), Other(panel.txtOther),
          Bonus(panel.txtBonus), IncomeMessage(panel.lblMsg_1), SafeMessage(panel.lblMsg_2),
          SpecialMessage(panel.lblMsg_3), OtherMessage(panel.lblMsg_4), BonusMessage(panel.lblMsg_5),
          FPanel(panel)
    {}

    TYearPlanFields Fields()
    {
        return {Income,         IncomeMessage, Safe,         SafeMessage, Special,
                SpecialMessage, Other,         OtherMessage, Bonus,       BonusMessage};
    }

    int ChosenYear() const override { return FirstPanelYear + FPanel.CmbYear->currentIndex(); }
    int ChosenHireMonth() const override { return 1 + FPanel.CmbMonth->currentIndex(); }
    TBasicRule ChosenRule() const override { return static_cast<TBasicRule>(FPanel.CmbRule->currentIndex()); }
    void ChooseDefaults() override
    {
        FPanel.CmbYear->setCurrentIndex(DefaultPanelYear(FPanel.FDesktop.Today().year()) - FirstPanelYear);
        FPanel.CmbMonth->setCurrentIndex(0);
        FPanel.CmbRule->setCurrentIndex(static_cast<int>(TBasicRule::Standard));
    }
    void ShowRuleMessage(const std::string& text) override
    {
        SetSizedText(FPanel.lblMsg_6, Words(text));
        if (!text.empty())
            FPanel.CmbRule->setFocus();
    }
    void ShowResults(const TYearPlanTexts& texts) override
    {
        ShowResult(FPanel.LblWageTax, texts.WageTax);
        ShowResult(FPanel.LblFirstMonth, texts.FirstMonthTax);
        ShowResult(FPanel.LblLastMonth, texts.LastMonthTax);
        ShowResult(FPanel.LblSeparate, texts.BonusSeparate);
        ShowResult(FPanel.LblCombined, texts.BonusCombined);
        ShowResult(FPanel.LblSettlement, texts.Settlement);
        SetSizedText(FPanel.lblMonthsNote, Words(texts.MonthsNote));
        SetSizedText(FPanel.lblChoice, Words(texts.BonusChoice));
        SetSizedText(FPanel.lblBestSplit, Words(texts.BestSplit));
        SetSizedText(FPanel.lblEdits, Words(texts.EditsNote));
        SetSizedText(FPanel.lblWarn, Words(texts.DeadZone));
        QLabel* const captions[] = {FPanel.StaticCalc1, FPanel.StaticCalc2, FPanel.StaticCalc3,
                                    FPanel.StaticCalc4};
        QLabel* const lines[] = {FPanel.lblCalc1, FPanel.lblCalc2, FPanel.lblCalc3, FPanel.lblCalc4};
        static_assert(std::size(lines) == MostExplanations, "a caption and a line for every explanation");
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            const bool shown = i < texts.Explanations.size();
            SetSizedText(captions[i], shown ? Words(texts.Explanations[i].Caption) : QString());
            SetSizedText(lines[i], shown ? Words(texts.Explanations[i].Line) : QString());
            // The caption changes with the result, and with it what the line is.
            lines[i]->setAccessibleDescription(captions[i]->text());
        }
    }

    TEditField Income, Safe, Special, Other, Bonus;
    TLabelMessage IncomeMessage, SafeMessage, SpecialMessage, OtherMessage, BonusMessage;

private:
    // A result is named by its caption; what it shows is its description.
    static void ShowResult(QLabel* label, const std::string& text)
    {
        SetSizedText(label, Words(text));
        label->setAccessibleDescription(label->text());
    }

    TFrmAnnual& FPanel;
};

TFrmAnnual::TFrmAnnual(QWidget* owner, TDesktop& desktop, TScheduleServices services)
    : QWidget(owner), FDesktop(desktop), FServices(std::move(services))
{
    // White before its controls are made: set afterwards, the panel's palette
    // would be handed down to each of them again.
    PaintPanelWhite(this);
    const TBuiltControls built = BuildControls<TAnnualControls>(*this, this, AnnualPanelTable());
    resize(PanelArea.Width, PanelArea.Height);  // drawn for the host area, which resizes it in use
    FillLists();
    FView = std::make_unique<TActionsView>(*this);
    FActions = std::make_unique<TYearPlanActions>(FView->Fields(), *FView);
    FView->ChooseDefaults();
    FActions->ClearResults();
    ConnectHandlers();
    // Results can be selected, and copied whole with "复制结果".
    FResultCopy = InstallResultCopy(this, built.Copy, AnnualPanelTable().CopyKey,
                                    [this] { return FActions->HasResult(); });
    // Qt's menu of each field, in the skin's colours.
    SkinFieldMenus(this);
}

TFrmAnnual::~TFrmAnnual() = default;

void TFrmAnnual::FillLists()
{
    for (int year = FirstPanelYear; year <= LastPanelYear; ++year)
        CmbYear->addItem(QStringLiteral("%1年").arg(year));
    for (int month = 1; month <= 12; ++month)
        CmbMonth->addItem(QStringLiteral("%1月").arg(month));
    for (const char* rule : AnnualRuleItems())
        CmbRule->addItem(QString::fromUtf8(rule));
    // A wheel turned over the panel must not change a choice unnoticed.
    for (QComboBox* list : {CmbYear, CmbMonth, CmbRule})
        new TFocusWheel(list);
}

void TFrmAnnual::ConnectHandlers()
{
    connect(BtnCalc, &TPictureButton::clicked, this, [this] { BtnCalcClick(BtnCalc); });
    connect(BtnReset, &TPictureButton::clicked, this, [this] { BtnResetClick(BtnReset); });
    connect(BtnSpecial, &TPictureButton::clicked, this, [this] { BtnSpecialClick(BtnSpecial); });
    connect(LblSchedule, &TLinkButton::clicked, this, [this] { LblScheduleClick(LblSchedule); });
    connect(LblCurve, &TLinkButton::clicked, this, [this] { LblCurveClick(LblCurve); });
    connect(CmbYear, &QComboBox::currentIndexChanged, this, [this] { CmbYearChange(CmbYear); });
    for (QLineEdit* field : {txtIncome, txtSafe, txtSpecial, txtOther, txtBonus})
        field->installEventFilter(this);
}

// A refused entry leaves the last result standing, and with it what 复制结果
// copies: taking the shown texts then would copy the refused entry with it.
void TFrmAnnual::BtnCalcClick(QObject*)
{
    // The total of items the chosen year does not allow is refused as a bad
    // amount is: its message beside the field, the field marked, nothing else.
    if (SpecialTotalRefused()) {
        SetSizedText(lblMsg_3, Words(RuleMessage(FView->ChosenYear())));
        txtSpecial->selectAll();
        txtSpecial->setFocus();
        return;
    }
    if (FActions->Calculate())
        FollowResult();
}

bool TFrmAnnual::SpecialTotalRefused() const
{
    return !FSpecialText.isEmpty() && txtSpecial->text() == FSpecialText &&
           !MonthlySpecial(FView->ChosenYear(), FSpecialItems).Problem.empty();
}

void TFrmAnnual::BtnResetClick(QObject*)
{
    FActions->Reset();
    SetSizedText(lblCurveMsg, QString());
    FSpecialItems = {};
    FSpecialText.clear();
    // The dialog keeps the items it was last given or accepted; the next
    // 填写 makes a new one on none. Reset never runs from inside it.
    delete FSpecial;
    FSpecial = nullptr;
    FollowResult();
}

void TFrmAnnual::BtnSpecialClick(QObject*)
{
    const int year = FView->ChosenYear();
    if (FSpecial == nullptr) {
        FSpecial = new TSpecialDialog(this, year, FSpecialItems);
        connect(FSpecial, &QDialog::accepted, this, [this] {
            FSpecialItems = FSpecial->Items();
            FSpecialText = QString::fromStdString(EntryMoneyText(FSpecial->Monthly()));
            txtSpecial->setText(FSpecialText);
            SetSizedText(lblMsg_3, QString());
        });
    }
    FSpecial->SetYear(year);
    FSpecial->open();
    // In front with the keyboard, however it was asked for: a click leaves
    // the main window active on some window systems.
    FSpecial->raise();
    FSpecial->activateWindow();
}

// A total the dialog wrote follows the standards of the year chosen; a total
// typed by hand is the user's and stays.
void TFrmAnnual::CmbYearChange(QObject*)
{
    if (FSpecialText.isEmpty() || txtSpecial->text() != FSpecialText)
        return;
    const int year = FView->ChosenYear();
    const TSpecialReading reading = MonthlySpecial(year, FSpecialItems);
    if (!reading.Problem.empty()) {
        SetSizedText(lblMsg_3, Words(RuleMessage(year)));
        return;
    }
    SetSizedText(lblMsg_3, QString());
    FSpecialText = QString::fromStdString(EntryMoneyText(reading.Monthly));
    txtSpecial->setText(FSpecialText);
}

void TFrmAnnual::LblScheduleClick(QObject* sender)
{
    if (!FActions->HasResult())
        BtnCalcClick(sender);
    if (!FActions->HasResult())
        return;  // the refused field is marked
    if (FSchedule == nullptr) {
        FSchedule = new TFrmSchedule(window(), FServices);
        connect(FSchedule, &TFrmSchedule::PlanEdited, this, &TFrmAnnual::ApplyScheduleEdits);
    }
    FSchedule->SetPlan(FActions->Input());
    ShowBeside(FSchedule, this);
}

void TFrmAnnual::LblCurveClick(QObject*)
{
    OpenCurve(FCurveWindow, &FCurveModel, this, lblCurveMsg);
}

// The schedule already shows the plan it was edited into: set again, it
// would lose the cell being edited.
void TFrmAnnual::ApplyScheduleEdits()
{
    FActions->ApplyScheduleEdits(FSchedule->Plan());
    FResultCopy->TakeShown();
    FollowInCurve();
}

void TFrmAnnual::FollowResult()
{
    FResultCopy->TakeShown();
    FollowInCurve();
    const bool shown = FActions->HasResult();
    if (FSchedule != nullptr && FSchedule->isVisible()) {
        if (shown)
            FSchedule->SetPlan(FActions->Input());
        else
            FSchedule->hide();  // a reset year has no months to show
    }
}

void TFrmAnnual::FollowInCurve()
{
    FCurveModel.SetBonus(FActions->HasResult() ? std::optional<TMoney>(FActions->Input().Bonus)
                                               : std::nullopt);
    if (FCurveWindow != nullptr && FCurveWindow->isVisible())
        FCurveWindow->Refresh();
}

void TFrmAnnual::txtIncomeKeyDown(QObject* sender, int key, Qt::KeyboardModifiers)
{
    if (IsEnterKey(key))
        BtnCalcClick(sender);
}

// Only the panel's own showing counts: the window system's show events (the
// window coming back from the task bar) leave the focus where it was.
void TFrmAnnual::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && isVisible())
        txtIncome->setFocus();
}

bool TFrmAnnual::eventFilter(QObject* watched, QEvent* event)
{
    // A held Enter calculates once, as the buttons' keys do; the key goes on
    // to the field whatever happens here.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        txtIncomeKeyDown(watched, key->key(), key->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quorvane
