// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmGZ.h"

#include "QuorvaneSettings.h"
#include "UAccessibleTexts.h"
#include "UDesktop.h"
#include "UFieldAdapters.h"
#include "UFrmGZLayout.h"
#include "ULocaleSeparator.h"
#include "UMyImage.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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

// What a rejected amount shows, as the amount reader shows it.
void ShowInvalidAmount(QLineEdit* field, QLabel* message)
{
    ShowText(message, InvalidAmountMessage);
    field->selectAll();
    field->setFocus();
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

TFrmGZ::TFrmGZ(QWidget* owner, TDesktop& desktop)
    : QWidget(owner), ImgListBtn(PanelButtonLooks()), FDesktop(desktop)
{
    // The panel is built at start-up, before any amount is read or shown.
    FollowSystemDecimalSeparator();
    CreateControls();
    ApplyLayout();
    FillPointList();
    ConnectHandlers();
    ClearResults();
    // Screen readers name the fields after the captions now in place.
    ApplyAccessibleTexts(this, SalaryAccessibleTexts());
}

// Created in the layout's order, so that later controls lie above earlier ones.
void TFrmGZ::CreateControls()
{
    setObjectName(QStringLiteral("FrmGZ"));
    StaticText12 = NewLabel(this, "StaticText12");
    StaticText1 = NewLabel(this, "StaticText1");
    txtIncome = NewControl<QLineEdit>(this, "txtIncome");
    lblMsg_1 = NewLabel(this, "lblMsg_1");
    StaticText2 = NewLabel(this, "StaticText2");
    txtSafe = NewControl<QLineEdit>(this, "txtSafe");
    lblMsg_2 = NewLabel(this, "lblMsg_2");
    StaticText3 = NewLabel(this, "StaticText3");
    CmbPoint = NewControl<QComboBox>(this, "CmbPoint");
    BtnCalc = NewControl<TMyImage>(this, "BtnCalc");
    BtnReset = NewControl<TMyImage>(this, "BtnReset");
    StaticText9 = NewLabel(this, "StaticText9");
    LblTaxableIncome = NewLabel(this, "LblTaxableIncome");
    StaticText10 = NewLabel(this, "StaticText10");
    LblRate = NewLabel(this, "LblRate");
    StaticText11 = NewLabel(this, "StaticText11");
    LblDeduct = NewLabel(this, "LblDeduct");
    StaticText4 = NewLabel(this, "StaticText4");
    TxtTax = NewControl<QLineEdit>(this, "TxtTax");
    BtnAntiTax = NewControl<TMyImage>(this, "BtnAntiTax");
    lblMsg_3 = NewLabel(this, "lblMsg_3");
    StaticText5 = NewLabel(this, "StaticText5");
    TxtAfterTax = NewControl<QLineEdit>(this, "TxtAfterTax");
    BtnAntiAfterTax = NewControl<TMyImage>(this, "BtnAntiAfterTax");
    lblMsg_4 = NewLabel(this, "lblMsg_4");
    Image2 = NewControl<TImage>(this, "Image2");
    StaticText6 = NewLabel(this, "StaticText6");
    lblCalc1 = NewLabel(this, "lblCalc1");
    StaticText7 = NewLabel(this, "StaticText7");
    lblCalc2 = NewLabel(this, "lblCalc2");
    StaticText8 = NewLabel(this, "StaticText8");
    lblCalc3 = NewLabel(this, "lblCalc3");
}

void TFrmGZ::ApplyLayout()
{
    resize(GZDesignWidth, GZDesignHeight);  // the host area resizes it in use
    ApplyPanelLayout(this, GZLayout());
}

void TFrmGZ::FillPointList()
{
    CmbPoint->setEditable(false);  // the user chooses, never types
    CmbPoint->setItemDelegate(new TFixedHeightItems(CmbPoint));
    for (const char* item : GZPointItems())
        CmbPoint->addItem(QString::fromLatin1(item));
    CmbPoint->setCurrentIndex(0);
}

void TFrmGZ::ConnectHandlers()
{
    connect(BtnCalc, &TImage::OnClick, this, &TFrmGZ::BtnCalcClick);
    connect(BtnReset, &TImage::OnClick, this, &TFrmGZ::BtnResetClick);
    connect(BtnAntiTax, &TImage::OnClick, this, &TFrmGZ::BtnAntiTaxClick);
    connect(BtnAntiAfterTax, &TImage::OnClick, this, &TFrmGZ::BtnAntiAfterTaxClick);
    connect(BtnCalc, &TImage::OnMouseDown, this, &TFrmGZ::BtnCalcMouseDown);
    connect(BtnCalc, &TImage::OnMouseUp, this, &TFrmGZ::BtnCalcMouseUp);
    connect(BtnReset, &TImage::OnMouseDown, this, &TFrmGZ::BtnResetMouseDown);
    connect(BtnReset, &TImage::OnMouseUp, this, &TFrmGZ::BtnResetMouseUp);
    connect(BtnAntiTax, &TImage::OnMouseDown, this, &TFrmGZ::BtnAntiTaxMouseDown);
    connect(BtnAntiTax, &TImage::OnMouseUp, this, &TFrmGZ::BtnAntiTaxMouseUp);
    connect(BtnAntiAfterTax, &TImage::OnMouseDown, this, &TFrmGZ::BtnAntiAfterTaxMouseDown);
    connect(BtnAntiAfterTax, &TImage::OnMouseUp, this, &TFrmGZ::BtnAntiAfterTaxMouseUp);
    txtIncome->installEventFilter(this);
    txtSafe->installEventFilter(this);
}

// The labels' texts are those of a calculation without tax due, separator
// included, so that a label reads the same after clearing as after such a
// calculation.
void TFrmGZ::ClearResults()
{
    for (QLabel* label : {lblMsg_1, lblMsg_2, lblMsg_3, lblMsg_4, lblCalc1, lblCalc2, lblCalc3})
        ShowText(label, "");
    const std::string zero = TUtils::FormatAmount(0);
    ShowText(LblTaxableIncome, zero);
    ShowText(LblRate, zero + "%");
    ShowText(LblDeduct, zero);
}

void TFrmGZ::ShowFormula()
{
    const std::array<std::string, 3> lines = FormulaLines();
    ShowText(lblCalc1, lines[0]);
    ShowText(lblCalc2, lines[1]);
    ShowText(lblCalc3, lines[2]);
}

void TFrmGZ::CheckNewVersion()
{
    if (!HasNewVersionReminder)
        return;  // a build for a release that has no successor yet
    const QDate today = FDesktop.Today();
    if (DateText(today.year(), today.month(), today.day()) <=
        DateText(NewVersionYear, NewVersionMonth, NewVersionDay))
        return;
    FDesktop.ShowInformation(QString::fromUtf8(NewVersionText), QString::fromUtf8(NewVersionCaption));
    FDesktop.OpenUrl(QString::fromUtf8(HomePageUrl));
}

// Calculate.
void TFrmGZ::BtnCalcClick(QObject*)
{
    ClearResults();
    int errorFlag = 0;
    ReadField(txtIncome, lblMsg_1, errorFlag, FIncome, -1);
    ReadField(txtSafe, lblMsg_2, errorFlag, FSafe, 0);
    if (errorFlag > 0)
        return;
    TakeChosenPoint();
    Calculate();
    ShowResults();
    ShowFormula();
    if (!IsTaxed())
        return;  // the focus stays where it was, and no reminder
    // Ready for the next salary to be typed over this one.
    txtIncome->selectAll();
    txtIncome->setFocus();
    CheckNewVersion();
}

// Reset: the calculation state is left alone.
void TFrmGZ::BtnResetClick(QObject*)
{
    txtIncome->clear();
    txtSafe->clear();
    CmbPoint->setCurrentIndex(0);
    TxtTax->clear();
    TxtAfterTax->clear();
    ClearResults();
    txtIncome->setFocus();
}

// Reverse from a tax amount. The insurance is read first, so a bad insurance
// text is reported even when the tax field is empty too.
void TFrmGZ::BtnAntiTaxClick(QObject* sender)
{
    ClearResults();
    int errorFlag = 0;
    ReadField(txtSafe, lblMsg_2, errorFlag, FSafe, 0);
    ReadField(TxtTax, lblMsg_3, errorFlag, FTax, -1);
    if (errorFlag > 0)
        return;
    TakeChosenPoint();
    CalculateFromPreTax(ReverseFromTax(), TxtTax, lblMsg_3, sender);
}

// Reverse from an after-tax salary; here the after-tax field is read first.
void TFrmGZ::BtnAntiAfterTaxClick(QObject* sender)
{
    ClearResults();
    int errorFlag = 0;
    ReadField(TxtAfterTax, lblMsg_4, errorFlag, FAfterTax, -1);
    ReadField(txtSafe, lblMsg_2, errorFlag, FSafe, 0);
    if (errorFlag > 0)
        return;
    TakeChosenPoint();
    CalculateFromPreTax(ReverseFromAfterTax(), TxtAfterTax, lblMsg_4, sender);
}

// The key goes on to the field whatever happens here.
void TFrmGZ::txtIncomeKeyDown(QObject* sender, int key, Qt::KeyboardModifiers)
{
    if (IsEnterKey(key))
        BtnCalcClick(sender);
}

void TFrmGZ::BtnCalcMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    ShowListImage(BtnCalc, &ImgListBtn, CalcPressedLook);
}

void TFrmGZ::BtnCalcMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    ShowListImage(BtnCalc, &ImgListBtn, CalcRestingLook);
}

void TFrmGZ::BtnResetMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    ShowListImage(BtnReset, &ImgListBtn, ResetPressedLook);
}

void TFrmGZ::BtnResetMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    ShowListImage(BtnReset, &ImgListBtn, ResetRestingLook);
}

void TFrmGZ::BtnAntiTaxMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    ShowListImage(BtnAntiTax, &ImgListBtn, ReversePressedLook);
}

void TFrmGZ::BtnAntiTaxMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    ShowListImage(BtnAntiTax, &ImgListBtn, ReverseRestingLook);
}

void TFrmGZ::BtnAntiAfterTaxMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    ShowListImage(BtnAntiAfterTax, &ImgListBtn, ReversePressedLook);
}

void TFrmGZ::BtnAntiAfterTaxMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    ShowListImage(BtnAntiAfterTax, &ImgListBtn, ReverseRestingLook);
}

// Only the panel's own showing counts: the window system's show events (the
// window coming back from the task bar) leave the focus where it was.
void TFrmGZ::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && isVisible())
        txtIncome->setFocus();
}

bool TFrmGZ::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == txtIncome || watched == txtSafe) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        txtIncomeKeyDown(watched, key->key(), key->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmGZ::TakeChosenPoint()
{
    TakePoint(CmbPoint->currentText().toStdString());
}

void TFrmGZ::ShowResults()
{
    const TSalaryTexts texts = ResultTexts();
    ShowText(LblTaxableIncome, texts.TaxableIncome);
    ShowText(LblRate, texts.Rate);
    ShowText(LblDeduct, texts.Deduct);
    TxtTax->setText(QString::fromStdString(texts.Tax));
    TxtAfterTax->setText(QString::fromStdString(texts.AfterTax));
}

// A reverse calculation never shows results of its own: the pre-tax salary it
// found is calculated forward like a typed one, which rounds it to cents and
// overwrites the reverse's input with the forward result. A salary too large
// for any field (no text) is reported on the input like any unreadable amount.
void TFrmGZ::CalculateFromPreTax(const std::optional<std::string>& preTaxText, QLineEdit* input,
                                 QLabel* message, QObject* sender)
{
    if (!preTaxText) {
        ShowInvalidAmount(input, message);
        return;
    }
    txtIncome->setText(QString::fromStdString(*preTaxText));
    BtnCalcClick(sender);
}

}  // namespace quorvane
