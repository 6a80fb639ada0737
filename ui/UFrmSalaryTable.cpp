// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmSalaryTable.h"

#include <iterator>

namespace quorvane {

namespace {
using C = TSalaryControls;
using Colour = TLayoutColour;

// The panel's five fonts, as the layout letters them.
namespace Font {
constexpr TLayoutFont A{"仿宋", 16, false};           // entries, results
constexpr TLayoutFont B{"宋体", 13, true};            // captions
constexpr TLayoutFont C{"MS Sans Serif", 11, false};  // messages
constexpr TLayoutFont D{"宋体", 15, false};           // formulas
constexpr TLayoutFont E{"宋体", 16, true};            // panel title
}  // namespace Font

// Rows are aligned by column; keep them so.
// clang-format off

// Later rows lie above earlier ones. Only the four fields and the list are
// Tab stops, in the order of their numbers: the threshold list comes last
// although it stands third. The three formula captions spell each minus as
// U+FF0D (full-width), the multiplication as a letter x, and the third has two
// blanks before its second minus: they are the program's texts as users know
// them. The two reverse buttons look alike; the row they stand in tells them
// apart to a screen reader.
constexpr TRow<C> Rows[] = {
    Caption(NAMED(StaticText12),   {15,  10,  89,  20},  Font::E).ToText().Colour(Colour::Maroon).Text("工资计算器"),
    Caption(NAMED(StaticText1),    {30,  45,  90,  17},  Font::B).Right().Text("税前工资"),
    Field  (NAMED(txtIncome),      {140, 42,  121, 24},  Font::A).Tab(1).Spoken(&C::StaticText1).Copied(&C::StaticText1),
    Shown  (NAMED(lblMsg_1),       {271, 48,  46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticText1),
    Caption(NAMED(StaticText2),    {30,  87,  90,  17},  Font::B).Right().Text("五险一金"),
    Field  (NAMED(txtSafe),        {140, 84,  121, 24},  Font::A).Tab(3).Spoken(&C::StaticText2).Copied(&C::StaticText2),
    Shown  (NAMED(lblMsg_2),       {271, 90,  46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticText2),
    Caption(NAMED(StaticText3),    {30,  127, 90,  17},  Font::B).Right().Text("起征点"),
    List   (NAMED(CmbPoint),       {140, 124, 121, 22},  Font::A).Tab(12).Spoken(&C::StaticText3).Copied(&C::StaticText3),
    Button (NAMED(BtnCalc),         140, 167,            "calc.jpg").Looks(PanelButtonList, CalcRestingLook, CalcPressedLook).Spoken("计算")
        .Key("Ctrl+Return", "计算", "salary: calculate (Enter in the salary or insurance field too)"),
    Button (NAMED(BtnReset),        223, 167,            "reset.jpg").Looks(PanelButtonList, ResetRestingLook, ResetPressedLook).Spoken("重置")
        .Key("Esc", "重置", "salary: reset every field and result"),
    Caption(NAMED(StaticText9),    {30,  224, 90,  17},  Font::B).Right().Text("应纳税所得额"),
    Shown  (NAMED(LblTaxableIncome), {140, 224, 36,  20}, Font::A).About(&C::StaticText9).Copied(&C::StaticText9),
    Caption(NAMED(StaticText10),   {30,  262, 90,  17},  Font::B).Right().Text("税率"),
    Shown  (NAMED(LblRate),        {140, 262, 36,  20},  Font::A).About(&C::StaticText10).Copied(&C::StaticText10),
    Caption(NAMED(StaticText11),   {30,  300, 90,  17},  Font::B).Right().Text("速算扣除数"),
    Shown  (NAMED(LblDeduct),      {140, 300, 36,  20},  Font::A).About(&C::StaticText11).Copied(&C::StaticText11),
    Caption(NAMED(StaticText4),    {30,  340, 90,  17},  Font::B).Right().Text("应纳税额"),
    Field  (NAMED(TxtTax),         {140, 337, 121, 24},  Font::A).Colour(Colour::Red).Tab(6).Spoken(&C::StaticText4).Copied(&C::StaticText4),
    Button (NAMED(BtnAntiTax),      271, 333,            "reverse.jpg").Looks(PanelButtonList, ReverseRestingLook, ReversePressedLook)
        .Spoken("反算").About(&C::StaticText4)
        .Key("Alt+T", "由应纳税额反算", "salary: find the pre-tax salary from the tax"),
    Shown  (NAMED(lblMsg_3),       {360, 340, 46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticText4),
    Caption(NAMED(StaticText5),    {30,  381, 90,  17},  Font::B).Right().Text("税后工资"),
    Field  (NAMED(TxtAfterTax),    {140, 378, 121, 24},  Font::A).Colour(Colour::Blue).Tab(8).Spoken(&C::StaticText5).Copied(&C::StaticText5),
    Button (NAMED(BtnAntiAfterTax), 271, 376,            "reverse.jpg").Looks(PanelButtonList, ReverseRestingLook, ReversePressedLook)
        .Spoken("反算").About(&C::StaticText5)
        .Key("Alt+A", "由税后工资反算", "salary: find the pre-tax salary from the after-tax salary"),
    Shown  (NAMED(lblMsg_4),       {360, 381, 46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticText5),
    // The table picture is a little larger than its control and is cut off
    // at the right and bottom, not scaled.
    Picture(NAMED(Image2),         {467, 23,  434, 217}, "taxtable.jpg").Spoken("税率表"),
    Caption(NAMED(StaticText6),    {467, 261, 350, 19},  Font::D).Text("应纳税所得额 = 税前工资 － 五险一金 － 起征点"),
    Shown  (NAMED(lblCalc1),       {467, 287, 12,  19},  Font::D).Colour(Colour::Blue).About(&C::StaticText6).Explains(&C::StaticText6),
    Caption(NAMED(StaticText7),    {467, 314, 350, 19},  Font::D).Text("应纳税额 = 应纳税所得额 x 税率 － 速算扣除数"),
    Shown  (NAMED(lblCalc2),       {467, 338, 20,  19},  Font::D).Colour(Colour::Blue).About(&C::StaticText7).Explains(&C::StaticText7),
    Caption(NAMED(StaticText8),    {467, 365, 350, 19},  Font::D).Text("税后工资 = 税前工资 － 五险一金  － 应纳税额"),
    Shown  (NAMED(lblCalc3),       {467, 391, 20,  19},  Font::D).Colour(Colour::Blue).About(&C::StaticText8).Explains(&C::StaticText8),
};

// clang-format on

static_assert(RowForEveryMember<C>(std::size(Rows)), "every control of the salary panel needs its row");

const std::vector<const char*> PointItems = {"3500", "4800"};

}  // namespace

const TTable<TSalaryControls>& SalaryTable()
{
    static const TTable<TSalaryControls> table =
        MakeTable("FrmGZ", Rows, {"Ctrl+Shift+C", "复制结果", "salary: copy the whole result as text"});
    return table;
}

const std::vector<const char*>& SalaryPointItems()
{
    return PointItems;
}

}  // namespace quorvane
