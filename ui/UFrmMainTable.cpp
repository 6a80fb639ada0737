// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmMainTable.h"

#include <iterator>

namespace quorvane {

namespace {
using C = TMainControls;
using Colour = TLayoutColour;

// The window's own font (A) is set by the window; these are its labels'.
namespace Font {
constexpr TLayoutFont B{"MS Sans Serif", 11, true};   // LblTitle
constexpr TLayoutFont C{"MS Sans Serif", 13, false};  // LblCopy
constexpr TLayoutFont D{"宋体", 16, false};           // LblHome
}  // namespace Font

// Rows are aligned by column; keep them so.
// clang-format off

// Later rows lie above earlier ones, and the white area with its two hosts
// lies above all of them. The title, the links' texts, the title icon and the
// body's visible part come from the window: they depend on the build's
// settings and the screen.
constexpr TRow<C> Rows[] = {
    Picture   (NAMED(Image2),    {0,   0,   933, 121}, "title.jpg").Stretched().SizedToPicture(),
    Picture   (NAMED(Image4),    {0,   560, 933, 23},  "bottom.jpg"),
    // Its picture is 23 rows taller than the control: drawn unscaled from
    // the top-left corner, its own copy of the bottom bar stays hidden.
    Picture   (NAMED(Image1),    {0,   121, 933, 439}, nullptr),
    Button    (NAMED(BtnClose),   903, 0,              "close.jpg").Looks(TopButtonList, CloseNormalLook, -1, CloseHoverLook)
        .Spoken("关闭").Key("Ctrl+Q", "关闭", "close the window and quit"),
    Button    (NAMED(BtnMini),    873, 0,              "mini.jpg").Looks(TopButtonList, MiniNormalLook, -1, MiniHoverLook)
        .Spoken("最小化").Key("Ctrl+M", "最小化", "minimise the window"),
    PressLabel(NAMED(LblTitle),  {22,  5,   283, 13},  Font::B).Colour(Colour::White),
    Button    (NAMED(BtnGZ),      4,   26,             "salary.jpg").Spoken("工资")
        .Key("Ctrl+1", "工资", "show the salary calculator"),
    Link      (NAMED(LblCopy),   {680, 565, 242, 13},  Font::C).Colour(Colour::White)
        .Key("F1", "官方网站", "open the product web site"),
    Picture   (NAMED(Image3),    {3,   3,   18,  18},  nullptr).Stretched(),  // the 16 x 16 icon at 18 x 18
    Button    (NAMED(BtnNian),    103, 26,             "bonus.jpg").Spoken("年终奖")
        .Key("Ctrl+2", "年终奖", "show the year-end bonus calculator"),
    Button    (NAMED(BtnAnnual),  202, 26,             "annual.jpg")
        .Looks(AnnualTileList, AnnualTileRestingLook, AnnualTilePressedLook, AnnualTileHoverLook).Spoken("综合所得")
        .Key("Ctrl+3", "综合所得", "show the calculator of the whole year under the current rules"),
    Link      (NAMED(LblHome),   {328, 86,  440, 16},  Font::D).ToText().Colour(Colour::Red)
        .Key("F1", "官方网站", "open the product web site (the title band's link)"),
    Area      (NAMED(Panel1),      HostArea),
    Area      (NAMED(panelGZ),     PanelArea).In(&C::Panel1),
    Area      (NAMED(panelNian),   PanelArea).In(&C::Panel1),
    Area      (NAMED(panelAnnual), PanelArea).In(&C::Panel1),
};

// clang-format on

static_assert(RowForEveryMember<C>(std::size(Rows)), "every control of the main window needs its row");

}  // namespace

const TTable<TMainControls>& MainTable()
{
    static const TTable<TMainControls> table = MakeTable("FrmMain", Rows);
    return table;
}

}  // namespace quorvane
