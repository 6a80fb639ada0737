// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmBonusLayout.h"

namespace quorvane {

namespace {
// Tables are aligned by column; keep them so.
// clang-format off

using S = TLayoutSizing;
using C = TLayoutColour;

// The panel's five fonts, as the layout letters them; they are the bonus
// panel's own and differ from the salary panel's.
namespace F {
constexpr TLayoutFont A{"MS Sans Serif", 15, false};  // fields, results
constexpr TLayoutFont B{"宋体", 13, true};            // captions
constexpr TLayoutFont C{"MS Sans Serif", 11, false};  // messages
constexpr TLayoutFont D{"宋体", 15, false};           // formulas
constexpr TLayoutFont E{"宋体", 16, true};            // panel title
}  // namespace F
constexpr bool Right = true;
constexpr bool Left = false;

const std::vector<TLayoutPicture> Pictures = {
    // name      left top  w    h    picture         sized
    {"BtnCalc",  140, 167, 75,  29,  "calc.jpg",     true},
    {"BtnReset", 223, 167, 75,  29,  "reset.jpg",    true},
    {"BtnAnti",  271, 376, 75,  29,  "reverse.jpg",  true},
    // The 435 x 219 table picture is drawn unscaled: the control cuts off its
    // last column and last two rows, all white margin.
    {"Image4",   467, 23,  434, 217, "taxtable.jpg", false},
};

// The caption of StaticText7 spells the multiplication as U+00D7 and the
// minus as an ASCII hyphen, and ends with a blank.
const std::vector<TLayoutText> TextControls = {
    // name             left top  w    h   sizing     font  colour          align  caption
    {"txtIncome",       140, 84,  121, 24, S::Fixed,  F::A, C::WindowText,  Left,  nullptr},
    {"StaticText1",     30,  87,  90,  19, S::Fixed,  F::B, C::WindowText,  Right, "年终奖金"},
    {"StaticText8",     30,  262, 90,  19, S::Fixed,  F::B, C::WindowText,  Right, "税率"},
    {"StaticText9",     30,  300, 90,  19, S::Fixed,  F::B, C::WindowText,  Right, "速算扣除数"},
    {"StaticText11",    30,  340, 90,  19, S::Fixed,  F::B, C::WindowText,  Right, "应纳税额"},
    {"StaticText12",    30,  381, 90,  19, S::Fixed,  F::B, C::WindowText,  Right, "税后收入"},
    {"LblRate",         140, 261, 28,  20, S::ToText, F::A, C::WindowText,  Left,  nullptr},
    {"LblDeduct",       140, 298, 28,  20, S::ToText, F::A, C::WindowText,  Left,  nullptr},
    {"txtTax",          140, 332, 121, 24, S::Fixed,  F::A, C::Red,         Left,  nullptr},
    {"TxtIncomeTaxed",  140, 373, 121, 24, S::Fixed,  F::A, C::Blue,        Left,  nullptr},
    {"LblMsg_1",        270, 88,  50,  17, S::ToText, F::C, C::Red,         Left,  nullptr},
    {"StaticText2",     30,  224, 90,  19, S::Fixed,  F::B, C::WindowText,  Right, "平均每月"},
    {"LblAverage",      140, 224, 28,  20, S::ToText, F::A, C::WindowText,  Left,  nullptr},
    {"LblMsg_2",        363, 383, 50,  17, S::ToText, F::C, C::Red,         Left,  nullptr},
    {"StaticText6",     467, 261, 248, 19, S::ToText, F::D, C::WindowText,  Left,
     "月均应纳税所得额 = 年终奖金 / 12"},
    {"lblCalc1",        467, 287, 12,  19, S::ToText, F::D, C::Blue,        Left,  nullptr},
    {"StaticText7",     467, 314, 346, 19, S::ToText, F::D, C::WindowText,  Left,
     "应纳税额 = 年终奖金 \u00D7 适用税率 - 速算扣除数 "},
    {"lblCalc2",        467, 338, 20,  19, S::ToText, F::D, C::Blue,        Left,  nullptr},
    {"StaticText4",     15,  10,  106, 20, S::ToText, F::E, C::Maroon,      Left,  "年终奖计算器"},
    // Below the formulas: the link to the after-tax curve. Below the Reverse
    // button, in the messages' font, the one-line dead-zone warning: the host
    // shows the panel's top 425 rows only.
    {"LblCurve",        467, 376, 64,  19, S::ToText, F::D, C::Blue,        Left,  "税后曲线"},
    {"lblWarn",         30,  407, 12,  17, S::ToText, F::C, C::Red,         Left,  nullptr},
    // Beside the link, why the curve could not be opened.
    {"lblCurveMsg",     541, 378, 12,  17, S::ToText, F::C, C::Red,         Left,  nullptr},
};

const std::vector<const char*> TabOrder = {"txtIncome", "txtTax", "TxtIncomeTaxed"};

// clang-format on
}  // namespace

TPanelLayout BonusLayout()
{
    return {TextControls, Pictures, TabOrder};
}

}  // namespace quorvane
