// SPDX-License-Identifier: GPL-3.0-or-later
#include "USpecialDialog.h"

#include "UControlBuilder.h"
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
    // White before its controls are made: set afterwards, the panel's palette
    // would be handed down to each of them again.
    PaintPanelWhite(this);
    BuildControls<TSpecialControls>(*this, this, SpecialTable());
    FillLists();
    ShowItems(items);
    ConnectHandlers();
    Recompute();
    FMonthly = MonthlySpecial(FYear, FItems).Monthly;
    setFixedSize(DialogWidth, DialogHeight);
}

void TSpecialDialog::FillLists()
{
    for (QSpinBox* count : {spnChildren, spnInfants})
        count->setRange(0, MostChildren);
    for (const char* item : ElderlyItems)
        CmbElderly->addItem(Words(item));
    for (const char* item : HousingItems)
        CmbHousing->addItem(Words(item));
    BtnOK->setDefault(true);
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
