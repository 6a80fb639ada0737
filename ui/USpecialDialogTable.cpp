// SPDX-License-Identifier: GPL-3.0-or-later
#include "USpecialDialogTable.h"

#include <iterator>

namespace quorvane {

namespace {
using C = TSpecialControls;
using Colour = TLayoutColour;

// The panels' fonts, for the same look.
namespace Font {
constexpr TLayoutFont A{"仿宋", 16, false};           // entries, the total
constexpr TLayoutFont B{"宋体", 13, true};            // captions, buttons
constexpr TLayoutFont C{"MS Sans Serif", 11, false};  // messages
}  // namespace Font

// Rows are aligned by column; keep them so.
// clang-format off

// Each entry is named by its caption as shown, which is also its buddy; the
// total is read by the amount it shows and described by its caption; the
// box and the buttons speak their words.
constexpr TRow<C> Rows[] = {
    Caption(NAMED(StaticChildren), {15,  18,  150, 17}, Font::B).Right().Text("子女教育（人数）"),
    Count  (NAMED(spnChildren),    {175, 15,  60,  24}, Font::A).Tab(0).Spoken(&C::StaticChildren),
    Caption(NAMED(StaticInfants),  {15,  54,  150, 17}, Font::B).Right().Text("婴幼儿照护（人数）"),
    Count  (NAMED(spnInfants),     {175, 51,  60,  24}, Font::A).Tab(1).Spoken(&C::StaticInfants),
    Shown  (NAMED(lblMsg_1),       {245, 57,  46,  17}, Font::C).Colour(Colour::Red),
    Caption(NAMED(StaticElderly),  {15,  90,  150, 17}, Font::B).Right().Text("赡养老人"),
    List   (NAMED(CmbElderly),     {175, 87,  230, 22}, Font::A).Tab(2).Spoken(&C::StaticElderly),
    Caption(NAMED(StaticShare),    {15,  126, 150, 17}, Font::B).Right().Text("每月分摊额"),
    Field  (NAMED(txtShare),       {175, 123, 121, 24}, Font::A).Tab(3).Spoken(&C::StaticShare),
    Shown  (NAMED(lblMsg_2),       {306, 129, 46,  17}, Font::C).Colour(Colour::Red),
    Caption(NAMED(StaticHousing),  {15,  162, 150, 17}, Font::B).Right().Text("住房"),
    List   (NAMED(CmbHousing),     {175, 159, 260, 22}, Font::A).Tab(4).Spoken(&C::StaticHousing),
    Check  (NAMED(ChkDegree),      {175, 195, 260, 22}, Font::B).Tab(5).Text("学历（学位）继续教育"),
    Caption(NAMED(StaticTotal),    {15,  238, 150, 17}, Font::B).Right().Text("每月合计"),
    Shown  (NAMED(LblTotal),       {175, 236, 36,  20}, Font::A).About(&C::StaticTotal),
    Push   (NAMED(BtnOK),          {175, 272, 75,  29}, Font::B).Tab(6).Text("确定"),
    Push   (NAMED(BtnCancel),      {258, 272, 75,  29}, Font::B).Tab(7).Text("取消"),
};

// clang-format on

static_assert(RowForEveryMember<C>(std::size(Rows)), "every control of the dialog needs its row");

}  // namespace

const TTable<TSpecialControls>& SpecialTable()
{
    static const TTable<TSpecialControls> table = MakeTable("FrmSpecial", Rows);
    return table;
}

}  // namespace quorvane
