// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmAnnualTable.h"

#include <iterator>

namespace quorvane {

namespace {
using C = TAnnualControls;
using Colour = TLayoutColour;

// The salary panel's fonts, for the same look.
namespace Font {
constexpr TLayoutFont A{"仿宋", 16, false};           // entries, results
constexpr TLayoutFont B{"宋体", 13, true};            // captions
constexpr TLayoutFont C{"MS Sans Serif", 11, false};  // messages
constexpr TLayoutFont D{"宋体", 15, false};           // explanations, links
constexpr TLayoutFont E{"宋体", 16, true};            // panel title
}  // namespace Font

// Rows are aligned by column; keep them so.
// clang-format off

// Later rows lie above earlier ones. On the left the entries, 26 pixels
// apart, the buttons and the results, with the notes about them in the
// messages' smaller face; on the right the annual table, the links, the best
// split and the four explanations, whose captions come with the result. A
// result is named by its caption and described by what it shows (the panel
// keeps that up to date). The Tab key visits the lists and fields top to
// bottom. The host shows the panel's top 425 rows: the red dead-zone line
// at the bottom may run on under the explanations.
constexpr TRow<C> Rows[] = {
    Caption(NAMED(StaticTitle),      {15,  10,  120, 20},  Font::E).ToText().Colour(Colour::Maroon).Text("综合所得计算器"),
    Caption(NAMED(StaticYear),       {30,  41,  90,  17},  Font::B).Right().Text("纳税年度"),
    List   (NAMED(CmbYear),          {140, 38,  121, 22},  Font::A).Tab(0).Spoken(&C::StaticYear).Copied(&C::StaticYear),
    Caption(NAMED(StaticIncome),     {30,  67,  90,  17},  Font::B).Right().Text("税前月薪"),
    Field  (NAMED(txtIncome),        {140, 64,  121, 24},  Font::A).Tab(1).Spoken(&C::StaticIncome).Copied(&C::StaticIncome),
    Shown  (NAMED(lblMsg_1),         {271, 70,  46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticIncome),
    Caption(NAMED(StaticSafe),       {30,  93,  90,  17},  Font::B).Right().Text("五险一金"),
    Field  (NAMED(txtSafe),          {140, 90,  121, 24},  Font::A).Tab(2).Spoken(&C::StaticSafe).Copied(&C::StaticSafe),
    Shown  (NAMED(lblMsg_2),         {271, 96,  46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticSafe),
    Caption(NAMED(StaticSpecial),    {30,  119, 90,  17},  Font::B).Right().Text("专项附加扣除"),
    Field  (NAMED(txtSpecial),       {140, 116, 121, 24},  Font::A).Tab(3).Spoken(&C::StaticSpecial).Copied(&C::StaticSpecial),
    Button (NAMED(BtnSpecial),        271, 116,            "fillin.jpg").Looks(FillInButtonList, FillInRestingLook, FillInPressedLook)
        .Spoken("填写").About(&C::StaticSpecial)
        .Key("Alt+S", "填写专项附加扣除", "year: fill in the special additional deductions item by item"),
    Shown  (NAMED(lblMsg_3),         {340, 122, 46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticSpecial),
    Caption(NAMED(StaticOther),      {30,  145, 90,  17},  Font::B).Right().Text("其他扣除"),
    Field  (NAMED(txtOther),         {140, 142, 121, 24},  Font::A).Tab(4).Spoken(&C::StaticOther).Copied(&C::StaticOther),
    Shown  (NAMED(lblMsg_4),         {271, 148, 46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticOther),
    Caption(NAMED(StaticBonus),      {20,  171, 100, 17},  Font::B).Right().Text("全年一次性奖金"),
    Field  (NAMED(txtBonus),         {140, 168, 121, 24},  Font::A).Tab(5).Spoken(&C::StaticBonus).Copied(&C::StaticBonus),
    Shown  (NAMED(lblMsg_5),         {271, 174, 46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticBonus),
    Caption(NAMED(StaticMonth),      {30,  197, 90,  17},  Font::B).Right().Text("入职月份"),
    List   (NAMED(CmbMonth),         {140, 194, 121, 22},  Font::A).Tab(6).Spoken(&C::StaticMonth).Copied(&C::StaticMonth),
    Caption(NAMED(StaticRule),       {30,  223, 90,  17},  Font::B).Right().Text("减除费用"),
    List   (NAMED(CmbRule),          {140, 220, 190, 22},  Font::A).Tab(7).Spoken(&C::StaticRule).Copied(&C::StaticRule),
    Shown  (NAMED(lblMsg_6),         {340, 226, 46,  17},  Font::C).Colour(Colour::Red).About(&C::StaticRule),
    Button (NAMED(BtnCalc),           140, 252,            "calc.jpg").Looks(PanelButtonList, CalcRestingLook, CalcPressedLook).Spoken("计算")
        .Key("Ctrl+Return", "计算", "year: calculate (Enter in any of its amount fields too)"),
    Button (NAMED(BtnReset),          223, 252,            "reset.jpg").Looks(PanelButtonList, ResetRestingLook, ResetPressedLook).Spoken("重置")
        .Key("Esc", "重置", "year: reset every field and result"),
    Caption(NAMED(StaticWageTax),    {30,  292, 90,  17},  Font::B).Right().Text("工资预扣合计"),
    Shown  (NAMED(LblWageTax),       {140, 290, 36,  20},  Font::A).Spoken(&C::StaticWageTax).Copied(&C::StaticWageTax),
    Caption(NAMED(StaticFirstMonth), {30,  313, 90,  17},  Font::B).Right().Text("首月预扣"),
    Shown  (NAMED(LblFirstMonth),    {140, 311, 36,  20},  Font::A).Spoken(&C::StaticFirstMonth).Copied(&C::StaticFirstMonth),
    Caption(NAMED(StaticLastMonth),  {240, 313, 80,  17},  Font::B).Right().Text("末月预扣"),
    Shown  (NAMED(LblLastMonth),     {330, 311, 36,  20},  Font::A).Spoken(&C::StaticLastMonth).Copied(&C::StaticLastMonth),
    Shown  (NAMED(lblMonthsNote),    {140, 332, 12,  14},  Font::C).Colour(Colour::Blue).About(&C::StaticLastMonth).Noted(),
    Caption(NAMED(StaticSeparate),   {30,  350, 90,  17},  Font::B).Right().Text("奖金单独计税"),
    Shown  (NAMED(LblSeparate),      {140, 348, 36,  20},  Font::A).Spoken(&C::StaticSeparate).Copied(&C::StaticSeparate),
    Caption(NAMED(StaticCombined),   {240, 350, 80,  17},  Font::B).Right().Text("并入综合所得"),
    Shown  (NAMED(LblCombined),      {330, 348, 36,  20},  Font::A).Spoken(&C::StaticCombined).Copied(&C::StaticCombined),
    Shown  (NAMED(lblChoice),        {140, 369, 12,  14},  Font::C).Colour(Colour::Blue).About(&C::StaticCombined).Noted(),
    Caption(NAMED(StaticSettlement), {30,  386, 90,  17},  Font::B).Right().Text("年度汇算"),
    Shown  (NAMED(LblSettlement),    {140, 384, 36,  20},  Font::A).Spoken(&C::StaticSettlement).Copied(&C::StaticSettlement),
    // Read by its text, like the result lines; empty when there is nothing to say.
    Shown  (NAMED(lblWarn),          {30,  407, 12,  17},  Font::C).Colour(Colour::Red).About("无效区间提示").Noted(),
    // The 435 x 185 table picture is drawn unscaled: the control cuts off its
    // last column and last two rows, all white margin.
    Picture(NAMED(Image2),           {467, 23,  434, 183}, "annualtable.jpg").Spoken("综合所得税率表"),
    Link   (NAMED(LblSchedule),      {467, 212, 64,  19},  Font::D).ToText().Colour(Colour::Blue).Text("逐月明细")
        .About("打开全年逐月预扣明细窗口")
        .Key("Ctrl+T", "逐月明细", "year: show the year month by month, its months editable"),
    Link   (NAMED(LblCurve),         {547, 212, 64,  19},  Font::D).ToText().Colour(Colour::Blue).Text("税后曲线")
        .About("打开年终奖税后曲线窗口")
        .Key("Ctrl+G", "税后曲线", "year: show the after-tax bonus against the bonus, dead zones shaded"),
    Shown  (NAMED(lblCurveMsg),      {627, 214, 12,  17},  Font::C).Colour(Colour::Red).About(&C::LblCurve),
    Shown  (NAMED(lblBestSplit),     {467, 234, 12,  14},  Font::C).Colour(Colour::Blue).About("年终奖的最优金额").Noted(),
    Shown  (NAMED(lblEdits),         {467, 250, 12,  14},  Font::C).Colour(Colour::Blue).About(&C::LblSchedule).Noted(),
    Shown  (NAMED(StaticCalc1),      {467, 268, 12,  19},  Font::D),
    Shown  (NAMED(lblCalc1),         {467, 285, 12,  19},  Font::D).Colour(Colour::Blue).About(&C::StaticCalc1).Explains(&C::StaticCalc1),
    Shown  (NAMED(StaticCalc2),      {467, 302, 12,  19},  Font::D),
    Shown  (NAMED(lblCalc2),         {467, 319, 12,  19},  Font::D).Colour(Colour::Blue).About(&C::StaticCalc2).Explains(&C::StaticCalc2),
    Shown  (NAMED(StaticCalc3),      {467, 336, 12,  19},  Font::D),
    Shown  (NAMED(lblCalc3),         {467, 353, 12,  19},  Font::D).Colour(Colour::Blue).About(&C::StaticCalc3).Explains(&C::StaticCalc3),
    Shown  (NAMED(StaticCalc4),      {467, 370, 12,  19},  Font::D),
    Shown  (NAMED(lblCalc4),         {467, 387, 12,  19},  Font::D).Colour(Colour::Blue).About(&C::StaticCalc4).Explains(&C::StaticCalc4),
};

// clang-format on

static_assert(RowForEveryMember<C>(std::size(Rows)),
              "every control of the comprehensive-income panel needs its row");

const std::vector<const char*> RuleItems = {"标准（每月5000元）", "年内首次就业", "上年收入不超过6万元"};

}  // namespace

const TTable<TAnnualControls>& AnnualPanelTable()
{
    static const TTable<TAnnualControls> table =
        MakeTable("FrmAnnual", Rows, {"Ctrl+Shift+C", "复制结果", "year: copy the whole result as text"});
    return table;
}

const std::vector<const char*>& AnnualRuleItems()
{
    return RuleItems;
}

}  // namespace quorvane
