// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmBonusTable.h"

#include <iterator>

namespace quorvane {

namespace {
using C = TBonusControls;
using Colour = TLayoutColour;

// The panel's five fonts, as the layout letters them; they are the bonus
// panel's own and differ from the salary panel's.
namespace Font {
constexpr TLayoutFont A{"MS Sans Serif", 15, false};  // fields, results
constexpr TLayoutFont B{"宋体", 13, true};            // captions
constexpr TLayoutFont C{"MS Sans Serif", 11, false};  // messages
constexpr TLayoutFont D{"宋体", 15, false};           // formulas
constexpr TLayoutFont E{"宋体", 16, true};            // panel title
}  // namespace Font

// Rows are aligned by column; keep them so.
// clang-format off

// Later rows lie above earlier ones. Only the three fields are Tab stops. The
// 435 x 219 table picture is drawn unscaled: the control cuts off its last
// column and last two rows, all white margin. The caption of StaticText7
// spells the multiplication as U+00D7 and the minus as an ASCII hyphen, and
// ends with a blank. Below the formulas stands the link to the after-tax
// curve, with beside it why the curve could not be opened; below the Reverse
// button, in the messages' font, the one-line dead-zone warning: the host
// shows the panel's top 425 rows only.
constexpr TRow<C> Rows[] = {
    Button (NAMED(BtnCalc),         140, 167,            "calc.jpg").Looks(PanelButtonList, CalcRestingLook, CalcPressedLook).Spoken("计算")
        .Key("Ctrl+Return", "计算", "bonus: calculate (Enter in the bonus field too)"),
    Button (NAMED(BtnReset),        223, 167,            "reset.jpg").Looks(PanelButtonList, ResetRestingLook, ResetPressedLook).Spoken("重置")
        .Key("Esc", "重置", "bonus: reset every field and result"),
    Button (NAMED(BtnAnti),         271, 376,            "reverse.jpg").Looks(PanelButtonList, ReverseRestingLook, ReversePressedLook)
        .Spoken("反算").About(&C::StaticText12)
        .Key("Alt+R", "由税后收入反算", "bonus: find the pre-tax bonus from the after-tax amount"),
    Picture(NAMED(Image4),         {467, 23,  434, 217}, "taxtable.jpg").Spoken("税率表"),
    Field  (NAMED(txtIncome),      {140, 84,  121, 24},  Font::A).Tab(0).Spoken(&C::StaticText1).Copied(&C::StaticText1),
    Caption(NAMED(StaticText1),    {30,  87,  90,  19},  Font::B).Right().Text("年终奖金"),
    Caption(NAMED(StaticText8),    {30,  262, 90,  19},  Font::B).Right().Text("税率"),
    Caption(NAMED(StaticText9),    {30,  300, 90,  19},  Font::B).Right().Text("速算扣除数"),
    Caption(NAMED(StaticText11),   {30,  340, 90,  19},  Font::B).Right().Text("应纳税额"),
    Caption(NAMED(StaticText12),   {30,  381, 90,  19},  Font::B).Right().Text("税后收入"),
    Shown  (NAMED(LblRate),        {140, 261, 28,  20},  Font::A).About(&C::StaticText8).Copied(&C::StaticText8),
    Shown  (NAMED(LblDeduct),      {140, 298, 28,  20},  Font::A).About(&C::StaticText9).Copied(&C::StaticText9),
    Field  (NAMED(txtTax),         {140, 332, 121, 24},  Font::A).Colour(Colour::Red).Tab(8).Spoken(&C::StaticText11).Copied(&C::StaticText11),
    Field  (NAMED(TxtIncomeTaxed), {140, 373, 121, 24},  Font::A).Colour(Colour::Blue).Tab(9).Spoken(&C::StaticText12).Copied(&C::StaticText12),
    Shown  (NAMED(LblMsg_1),       {270, 88,  50,  17},  Font::C).Colour(Colour::Red).About(&C::StaticText1),
    Caption(NAMED(StaticText2),    {30,  224, 90,  19},  Font::B).Right().Text("平均每月"),
    Shown  (NAMED(LblAverage),     {140, 224, 28,  20},  Font::A).About(&C::StaticText2).Copied(&C::StaticText2),
    // The after-tax message stands beside the Reverse button of that row.
    Shown  (NAMED(LblMsg_2),       {363, 383, 50,  17},  Font::C).Colour(Colour::Red).About(&C::StaticText12),
    Caption(NAMED(StaticText6),    {467, 261, 248, 19},  Font::D).ToText().Text("月均应纳税所得额 = 年终奖金 / 12"),
    Shown  (NAMED(lblCalc1),       {467, 287, 12,  19},  Font::D).Colour(Colour::Blue).About(&C::StaticText6).Explains(&C::StaticText6),
    Caption(NAMED(StaticText7),    {467, 314, 346, 19},  Font::D).ToText().Text("应纳税额 = 年终奖金 \u00D7 适用税率 - 速算扣除数 "),
    Shown  (NAMED(lblCalc2),       {467, 338, 20,  19},  Font::D).Colour(Colour::Blue).About(&C::StaticText7).Explains(&C::StaticText7),
    Caption(NAMED(StaticText4),    {15,  10,  106, 20},  Font::E).ToText().Colour(Colour::Maroon).Text("年终奖计算器"),
    Link   (NAMED(LblCurve),       {467, 376, 64,  19},  Font::D).ToText().Colour(Colour::Blue).Text("税后曲线")
        .About("打开年终奖税后曲线窗口")
        .Key("Ctrl+G", "税后曲线", "bonus: show the after-tax bonus against the bonus, dead zones shaded"),
    // Read by its text, like the result lines; empty when there is nothing to say.
    Shown  (NAMED(lblWarn),        {30,  407, 12,  17},  Font::C).Colour(Colour::Red).About("无效区间提示").Noted(),
    Shown  (NAMED(lblCurveMsg),    {541, 378, 12,  17},  Font::C).Colour(Colour::Red).About(&C::LblCurve),
};

// clang-format on

static_assert(RowForEveryMember<C>(std::size(Rows)), "every control of the bonus panel needs its row");

}  // namespace

const TTable<TBonusControls>& BonusTable()
{
    static const TTable<TBonusControls> table =
        MakeTable("FrmNian", Rows, {"Ctrl+Shift+C", "复制结果", "bonus: copy the whole result as text"});
    return table;
}

}  // namespace quorvane
