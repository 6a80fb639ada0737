// SPDX-License-Identifier: GPL-3.0-or-later
#include "UAccessibleTexts.h"

#include <QAbstractButton>
#include <QLabel>

namespace quorvane {

namespace {
// Tables are aligned by column; keep them so.
// clang-format off

// The title band's buttons; the two links speak their text.
const std::vector<TAccessibleText> MainWindowTexts = {
    // control             name                          description
    {"BtnClose",           OwnText("关闭"),             Nothing()},
    {"BtnMini",            OwnText("最小化"),           Nothing()},
    {"BtnGZ",              OwnText("工资"),             Nothing()},
    {"BtnNian",            OwnText("年终奖"),           Nothing()},
};

const std::vector<TAccessibleText> SalaryTexts = {
    // control             name                          description
    {"txtIncome",          FromCaption("StaticText1"),  Nothing()},
    {"txtSafe",            FromCaption("StaticText2"),  Nothing()},
    {"CmbPoint",           FromCaption("StaticText3"),  Nothing()},
    {"TxtTax",             FromCaption("StaticText4"),  Nothing()},
    {"TxtAfterTax",        FromCaption("StaticText5"),  Nothing()},
    {"BtnCalc",            OwnText("计算"),             Nothing()},
    {"BtnReset",           OwnText("重置"),             Nothing()},
    // The two reverse buttons look alike; the row they stand in tells them apart.
    {"BtnAntiTax",         OwnText("反算"),             FromCaption("StaticText4")},
    {"BtnAntiAfterTax",    OwnText("反算"),             FromCaption("StaticText5")},
    {"Image2",             OwnText("税率表"),           Nothing()},
    {"LblTaxableIncome",   Nothing(),                   FromCaption("StaticText9")},
    {"LblRate",            Nothing(),                   FromCaption("StaticText10")},
    {"LblDeduct",          Nothing(),                   FromCaption("StaticText11")},
    {"lblMsg_1",           Nothing(),                   FromCaption("StaticText1")},
    {"lblMsg_2",           Nothing(),                   FromCaption("StaticText2")},
    {"lblMsg_3",           Nothing(),                   FromCaption("StaticText4")},
    {"lblMsg_4",           Nothing(),                   FromCaption("StaticText5")},
    {"lblCalc1",           Nothing(),                   FromCaption("StaticText6")},
    {"lblCalc2",           Nothing(),                   FromCaption("StaticText7")},
    {"lblCalc3",           Nothing(),                   FromCaption("StaticText8")},
};

const std::vector<TAccessibleText> BonusTexts = {
    // control             name                          description
    {"txtIncome",          FromCaption("StaticText1"),  Nothing()},
    {"txtTax",             FromCaption("StaticText11"), Nothing()},
    {"TxtIncomeTaxed",     FromCaption("StaticText12"), Nothing()},
    {"BtnCalc",            OwnText("计算"),             Nothing()},
    {"BtnReset",           OwnText("重置"),             Nothing()},
    {"BtnAnti",            OwnText("反算"),             FromCaption("StaticText12")},
    {"Image4",             OwnText("税率表"),           Nothing()},
    {"LblAverage",         Nothing(),                   FromCaption("StaticText2")},
    {"LblRate",            Nothing(),                   FromCaption("StaticText8")},
    {"LblDeduct",          Nothing(),                   FromCaption("StaticText9")},
    {"LblMsg_1",           Nothing(),                   FromCaption("StaticText1")},
    // The after-tax message stands beside the Reverse button of that row.
    {"LblMsg_2",           Nothing(),                   FromCaption("StaticText12")},
    {"lblCalc1",           Nothing(),                   FromCaption("StaticText6")},
    {"lblCalc2",           Nothing(),                   FromCaption("StaticText7")},
    {"LblCurve",           Nothing(),                   OwnText("打开年终奖税后曲线窗口")},
    // Read by its text, like the result lines; empty when there is nothing to say.
    {"lblWarn",            Nothing(),                   OwnText("无效区间提示")},
    {"lblCurveMsg",        Nothing(),                   FromCaption("LblCurve")},
};

QLabel* FindCaption(QWidget* panel, const TSpokenText& spoken) {
    if (spoken.Caption == nullptr)
        return nullptr;
    return panel->findChild<QLabel*>(QLatin1String(spoken.Caption));
}

// Empty when the row names a caption the panel does not have: better silent
// than a wrong word.
QString Words(QWidget* panel, const TSpokenText& spoken) {
    if (const QLabel* caption = FindCaption(panel, spoken))
        return caption->text();
    // A link is a caption too (the curve's message is described by it).
    if (spoken.Caption != nullptr)
        if (const auto* link = panel->findChild<QAbstractButton*>(QLatin1String(spoken.Caption)))
            return link->text();
    return spoken.Text != nullptr ? QString::fromUtf8(spoken.Text) : QString();
}

// clang-format on
}  // namespace

void ApplyAccessibleTexts(QWidget* panel, const std::vector<TAccessibleText>& table)
{
    for (const TAccessibleText& row : table) {
        auto* control = panel->findChild<QWidget*>(QLatin1String(row.Control));
        if (control == nullptr)
            continue;
        control->setAccessibleName(Words(panel, row.Name));
        control->setAccessibleDescription(Words(panel, row.Description));
        // The labels carry no mnemonic, so the buddy changes nothing for the
        // keyboard; on Linux a list box's name is its chosen item, and the
        // caption reaches the screen reader only as its label.
        if (QLabel* caption = FindCaption(panel, row.Name))
            caption->setBuddy(control);
    }
}

const std::vector<TAccessibleText>& MainWindowAccessibleTexts()
{
    return MainWindowTexts;
}
const std::vector<TAccessibleText>& SalaryAccessibleTexts()
{
    return SalaryTexts;
}
const std::vector<TAccessibleText>& BonusAccessibleTexts()
{
    return BonusTexts;
}

}  // namespace quorvane
