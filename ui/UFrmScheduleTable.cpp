// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmScheduleTable.h"

#include <iterator>

namespace quorvane {

// The panels' fonts, for the same look.
namespace Font {
constexpr TLayoutFont A{"仿宋", 16, false};           // amounts
constexpr TLayoutFont B{"宋体", 13, true};            // captions, headers, buttons
constexpr TLayoutFont C{"MS Sans Serif", 11, false};  // messages
constexpr TLayoutFont E{"宋体", 16, true};            // title
}  // namespace Font

const TLayoutFont ScheduleHeaderFont = Font::B;

namespace {
using C = TScheduleControls;
using Colour = TLayoutColour;

// Rows are aligned by column; keep them so.
// clang-format off
constexpr TRow<C> Rows[] = {
    Caption(NAMED(StaticTitle),  {15,  10,  80,  20},  Font::E).ToText().Colour(Colour::Maroon).Text("逐月明细"),
    Grid   (NAMED(GridSchedule), {15,  40,  852, 316}, Font::A).Tab(0).Spoken("逐月明细")
        .About("本月工资、五险一金和专项附加扣除可以修改"),
    Push   (NAMED(BtnCopy),      {15,  366, 100, 29},  Font::B).Tab(1).Text("复制表格")
        .Key("Ctrl+C", "复制表格", "schedule: copy the whole table as tab-separated text"),
    Push   (NAMED(BtnSaveCsv),   {123, 366, 100, 29},  Font::B).Tab(2).Text("保存为 CSV")
        .Key("Ctrl+S", "保存为 CSV", "schedule: save the months as the CSV of 'quorvane plan --csv'"),
    Shown  (NAMED(lblMsg),       {235, 374, 46,  17},  Font::C).Colour(Colour::Red),
};
// clang-format on

static_assert(RowForEveryMember<C>(std::size(Rows)), "every control of the schedule window needs its row");

}  // namespace

const TTable<TScheduleControls>& ScheduleTable()
{
    static const TTable<TScheduleControls> table = MakeTable("FrmSchedule", Rows);
    return table;
}

}  // namespace quorvane
