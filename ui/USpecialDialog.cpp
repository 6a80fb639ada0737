// SPDX-License-Identifier: GPL-3.0-or-later
#include "USpecialDialog.h"

#include "UPanelLayout.h"
#include "UShownMoney.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <array>

namespace quorvane {

namespace {

// clang-format off
using S = TLayoutSizing;
using C = TLayoutColour;

// The panels' fonts, for the same look.
namespace F {
constexpr TLayoutFont A{"仿宋", 16, false};           // entries, the total
constexpr TLayoutFont B{"宋体", 13, true};            // captions, buttons
constexpr TLayoutFont C{"MS Sans Serif", 11, false};  // messages
}  // namespace F
constexpr bool Right = true;
constexpr bool Left = false;

// Made when the window is first made: a program that never opens it pays
// nothing for its layout.
TPanelLayout DialogLayout()
{
    static const std::vector<TLayoutText> texts = {
        // name             left top  w    h   sizing     font  colour         align  caption
        {"StaticChildren",  15,  18,  150, 17, S::Fixed,  F::B, C::WindowText, Right, "子女教育（人数）"},
        {"spnChildren",     175, 15,  60,  24, S::Fixed,  F::A, C::WindowText, Left,  nullptr},
        {"StaticInfants",   15,  54,  150, 17, S::Fixed,  F::B, C::WindowText, Right, "婴幼儿照护（人数）"},
        {"spnInfants",      175, 51,  60,  24, S::Fixed,  F::A, C::WindowText, Left,  nullptr},
        {"lblMsg_1",        245, 57,  46,  17, S::ToText, F::C, C::Red,        Left,  nullptr},
        {"StaticElderly",   15,  90,  150, 17, S::Fixed,  F::B, C::WindowText, Right, "赡养老人"},
        {"CmbElderly",      175, 87,  230, 22, S::Fixed,  F::A, C::WindowText, Left,  nullptr},
        {"StaticShare",     15,  126, 150, 17, S::Fixed,  F::B, C::WindowText, Right, "每月分摊额"},
        {"txtShare",        175, 123, 121, 24, S::Fixed,  F::A, C::WindowText, Left,  nullptr},
        {"lblMsg_2",        306, 129, 46,  17, S::ToText, F::C, C::Red,        Left,  nullptr},
        {"StaticHousing",   15,  162, 150, 17, S::Fixed,  F::B, C::WindowText, Right, "住房"},
        {"CmbHousing",      175, 159, 260, 22, S::Fixed,  F::A, C::WindowText, Left,  nullptr},
        {"ChkDegree",       175, 195, 260, 22, S::Fixed,  F::B, C::WindowText, Left,  nullptr},
        {"StaticTotal",     15,  238, 150, 17, S::Fixed,  F::B, C::WindowText, Right, "每月合计"},
        {"LblTotal",        175, 236, 36,  20, S::ToText, F::A, C::WindowText, Left,  nullptr},
        {"BtnOK",           175, 272, 75,  29, S::Fixed,  F::B, C::WindowText, Left,  nullptr},
        {"BtnCancel",       258, 272, 75,  29, S::Fixed,  F::B, C::WindowText, Left,  nullptr},
    };
    static const std::vector<TLayoutPicture> pictures;
    static const std::vector<const char*> order = {"spnChildren", "spnInfants", "CmbElderly", "txtShare",
                                               "CmbHousing",  "ChkDegree",  "BtnOK",      "BtnCancel"};
    return {texts, pictures, order};
}
// clang-format on

constexpr int DialogWidth = 450;
constexpr int DialogHeight = 316;
constexpr int MostChildren = 20;

// CmbElderly's items, in this order.
enum TElderly { NoElderly, OnlyChild, Shared };
const std::array<const char*, 3> ElderlyItems = {"无", "独生子女", "非独生子女（分摊）"};
// CmbHousing's items: none, the loan, then rent by RentTiers' tiers.
enum THousing { NoHousing, Loan, FirstRentTier };
const std::array<const char*, 5> HousingItems = {"无", "住房贷款利息", "住房租金：直辖市、省会等",
                                                 "住房租金：人口超过100万的市", "住房租金：其他城市"};

const char* const AmountMessage = "请重新输入正确的金额!";
const char* const InfantsMessage = "2022年起才可扣除";

QString Words(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

int RentItem(TMoney rent)
{
    for (int tier = 0; tier < 3; ++tier) {
        if (RentTiers[tier] == rent)
            return FirstRentTier + tier;
    }
    return NoHousing;
}

}  // namespace

TSpecialDialog::TSpecialDialog(QWidget* owner, int year, const TSpecialItems& items)
    : QDialog(owner), FYear(year), FItems(items)
{
    setObjectName(QStringLiteral("FrmSpecial"));
    setWindowTitle(Words("专项附加扣除"));
    setAccessibleName(windowTitle());
    CreateControls();
    ApplyLayout();
    ShowItems(items);
    ConnectHandlers();
    Recompute();
    FMonthly = MonthlySpecial(FYear, FItems).Monthly;
    setFixedSize(DialogWidth, DialogHeight);
}

void TSpecialDialog::CreateControls()
{
    StaticChildren = NewLabel(this, "StaticChildren");
    spnChildren = NewControl<QSpinBox>(this, "spnChildren");
    StaticInfants = NewLabel(this, "StaticInfants");
    spnInfants = NewControl<QSpinBox>(this, "spnInfants");
    lblMsg_1 = NewLabel(this, "lblMsg_1");
    StaticElderly = NewLabel(this, "StaticElderly");
    CmbElderly = NewControl<QComboBox>(this, "CmbElderly");
    StaticShare = NewLabel(this, "StaticShare");
    txtShare = NewField(this, "txtShare");
    lblMsg_2 = NewLabel(this, "lblMsg_2");
    StaticHousing = NewLabel(this, "StaticHousing");
    CmbHousing = NewControl<QComboBox>(this, "CmbHousing");
    ChkDegree = NewControl<QCheckBox>(this, "ChkDegree");
    StaticTotal = NewLabel(this, "StaticTotal");
    LblTotal = NewLabel(this, "LblTotal");
    BtnOK = NewControl<QPushButton>(this, "BtnOK");
    BtnCancel = NewControl<QPushButton>(this, "BtnCancel");
}

void TSpecialDialog::ApplyLayout()
{
    ApplyPanelLayout(this, DialogLayout());
    for (QSpinBox* count : {spnChildren, spnInfants})
        count->setRange(0, MostChildren);
    for (const char* item : ElderlyItems)
        CmbElderly->addItem(Words(item));
    for (const char* item : HousingItems)
        CmbHousing->addItem(Words(item));
    ChkDegree->setText(Words("学历（学位）继续教育"));
    BtnOK->setText(Words("确定"));
    BtnOK->setDefault(true);
    BtnCancel->setText(Words("取消"));
    // Each entry is named by its caption as shown; the caption is its buddy.
    const std::array<std::pair<QLabel*, QWidget*>, 5> captions = {
        std::pair{StaticChildren, static_cast<QWidget*>(spnChildren)}, std::pair{StaticInfants, spnInfants},
        std::pair{StaticElderly, CmbElderly}, std::pair{StaticShare, txtShare},
        std::pair{StaticHousing, CmbHousing}};
    for (const auto& [caption, control] : captions) {
        caption->setBuddy(control);
        control->setAccessibleName(caption->text());
    }
    // The total is read by the amount it shows, and described by its caption.
    LblTotal->setAccessibleDescription(StaticTotal->text());
    for (QWidget* control : std::initializer_list<QWidget*>{ChkDegree, BtnOK, BtnCancel})
        control->setAccessibleName(control->property("text").toString());
}

void TSpecialDialog::ConnectHandlers()
{
    for (QSpinBox* count : {spnChildren, spnInfants})
        connect(count, &QSpinBox::valueChanged, this, &TSpecialDialog::Recompute);
    for (QComboBox* list : {CmbElderly, CmbHousing})
        connect(list, &QComboBox::currentIndexChanged, this, &TSpecialDialog::Recompute);
    connect(txtShare, &QLineEdit::textChanged, this, &TSpecialDialog::Recompute);
    connect(ChkDegree, &QCheckBox::toggled, this, &TSpecialDialog::Recompute);
    connect(BtnOK, &QPushButton::clicked, this, &TSpecialDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &TSpecialDialog::reject);
}

void TSpecialDialog::ShowItems(const TSpecialItems& items)
{
    spnChildren->setValue(items.Children);
    spnInfants->setValue(items.Infants);
    CmbElderly->setCurrentIndex(items.ElderlyOnlyChild   ? OnlyChild
                                : items.ElderlyShare > 0 ? Shared
                                                         : NoElderly);
    txtShare->setText(items.ElderlyShare > 0 ? ShownMoney(items.ElderlyShare) : QString());
    CmbHousing->setCurrentIndex(items.HousingLoan ? Loan : RentItem(items.Rent));
    ChkDegree->setChecked(items.Degree);
}

void TSpecialDialog::SetYear(int year)
{
    FYear = year;
    FMonthly = MonthlySpecial(FYear, FItems).Monthly;
    Recompute();
}

bool TSpecialDialog::ReadEntries(TSpecialItems& items, TMoney& monthly, QWidget** refused, bool confirming)
{
    SetSizedText(lblMsg_1, {});
    SetSizedText(lblMsg_2, {});
    items = {};
    items.Children = spnChildren->value();
    items.Infants = spnInfants->value();
    items.ElderlyOnlyChild = CmbElderly->currentIndex() == OnlyChild;
    const bool shared = CmbElderly->currentIndex() == Shared;
    txtShare->setEnabled(shared);
    if (shared) {
        const std::optional<TMoney> share = ReadShownMoney(txtShare->text());
        if (!share || *share == 0) {
            // An amount not typed yet is refused without a word until OK.
            if (confirming || !txtShare->text().trimmed().isEmpty())
                SetSizedText(lblMsg_2, Words(AmountMessage));
            *refused = txtShare;
            return false;
        }
        items.ElderlyShare = *share;
    }
    const int housing = CmbHousing->currentIndex();
    items.HousingLoan = housing == Loan;
    if (housing >= FirstRentTier)
        items.Rent = RentTiers[housing - FirstRentTier];
    items.Degree = ChkDegree->isChecked();
    const TSpecialReading reading = MonthlySpecial(FYear, items);
    switch (reading.Refused) {
    case TSpecialItem::None:
        monthly = reading.Monthly;
        return true;
    case TSpecialItem::Infants:
        SetSizedText(lblMsg_1, Words(InfantsMessage));
        *refused = spnInfants;
        return false;
    case TSpecialItem::ElderlyShare:
        SetSizedText(lblMsg_2, Words(AmountMessage));
        *refused = txtShare;
        return false;
    case TSpecialItem::Rent:  // the list offers a loan or a rent, never both
        *refused = CmbHousing;
        return false;
    }
    return false;
}

// The total follows every change of an entry; a refusal blanks it.
void TSpecialDialog::Recompute()
{
    TSpecialItems items;
    TMoney monthly = 0;
    QWidget* refused = nullptr;
    const bool read = ReadEntries(items, monthly, &refused, false);
    SetSizedText(LblTotal, read ? ShownMoney(monthly) : QString());
}

void TSpecialDialog::accept()
{
    TSpecialItems items;
    TMoney monthly = 0;
    QWidget* refused = nullptr;
    if (!ReadEntries(items, monthly, &refused, true)) {
        SetSizedText(LblTotal, {});
        refused->setFocus();
        if (auto* field = qobject_cast<QLineEdit*>(refused))
            field->selectAll();
        return;
    }
    FItems = items;
    FMonthly = monthly;
    QDialog::accept();
}

void TSpecialDialog::reject()
{
    ShowItems(FItems);
    QDialog::reject();
}

}  // namespace quorvane
