// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmSalaryLayout.h"

namespace quorvane {

namespace {
// Tables are aligned by column; keep them so.
// clang-format off

using S = TLayoutSizing;
using C = TLayoutColour;

// The panel's five fonts, as the layout letters them.
namespace F {
constexpr TLayoutFont A{"仿宋", 16, false};           // entries, results
constexpr TLayoutFont B{"宋体", 13, true};            // captions
constexpr TLayoutFont C{"MS Sans Serif", 11, false};  // messages
constexpr TLayoutFont D{"宋体", 15, false};           // formulas
constexpr TLayoutFont E{"宋体", 16, true};            // panel title
}  // namespace F
constexpr bool Right = true;
constexpr bool Left = false;

// The three formula captions spell each minus as U+FF0D (full-width), the
// multiplication as a letter x, and the third has two blanks before its
// second minus: they are the program's texts as users know them.
const std::vector<TLayoutText> TextControls = {
    // name                 left top  w    h   sizing     font  colour         align  caption
    {"StaticText12",        15,  10,  89,  20, S::ToText, F::E, C::Maroon,     Left,  "工资计算器"},
    {"StaticText1",         30,  45,  90,  17, S::Fixed,  F::B, C::WindowText, Right, "税前工资"},
    {"txtIncome",           140, 42,  121, 24, S::Fixed,  F::A, C::WindowText, Left,  nullptr},
    {"lblMsg_1",            271, 48,  46,  17, S::ToText, F::C, C::Red,        Left,  nullptr},
    {"StaticText2",         30,  87,  90,  17, S::Fixed,  F::B, C::WindowText, Right, "五险一金"},
    {"txtSafe",             140, 84,  121, 24, S::Fixed,  F::A, C::WindowText, Left,  nullptr},
    {"lblMsg_2",            271, 90,  46,  17, S::ToText, F::C, C::Red,        Left,  nullptr},
    {"StaticText3",         30,  127, 90,  17, S::Fixed,  F::B, C::WindowText, Right, "起征点"},
    {"CmbPoint",            140, 124, 121, 22, S::Fixed,  F::A, C::WindowText, Left,  nullptr},
    {"StaticText9",         30,  224, 90,  17, S::Fixed,  F::B, C::WindowText, Right, "应纳税所得额"},
    {"LblTaxableIncome",    140, 224, 36,  20, S::ToText, F::A, C::WindowText, Left,  nullptr},
    {"StaticText10",        30,  262, 90,  17, S::Fixed,  F::B, C::WindowText, Right, "税率"},
    {"LblRate",             140, 262, 36,  20, S::ToText, F::A, C::WindowText, Left,  nullptr},
    {"StaticText11",        30,  300, 90,  17, S::Fixed,  F::B, C::WindowText, Right, "速算扣除数"},
    {"LblDeduct",           140, 300, 36,  20, S::ToText, F::A, C::WindowText, Left,  nullptr},
    {"StaticText4",         30,  340, 90,  17, S::Fixed,  F::B, C::WindowText, Right, "应纳税额"},
    {"TxtTax",              140, 337, 121, 24, S::Fixed,  F::A, C::Red,        Left,  nullptr},
    {"lblMsg_3",            360, 340, 46,  17, S::ToText, F::C, C::Red,        Left,  nullptr},
    {"StaticText5",         30,  381, 90,  17, S::Fixed,  F::B, C::WindowText, Right, "税后工资"},
    {"TxtAfterTax",         140, 378, 121, 24, S::Fixed,  F::A, C::Blue,       Left,  nullptr},
    {"lblMsg_4",            360, 381, 46,  17, S::ToText, F::C, C::Red,        Left,  nullptr},
    {"StaticText6",         467, 261, 350, 19, S::Fixed,  F::D, C::WindowText, Left,
     "应纳税所得额 = 税前工资 － 五险一金 － 起征点"},
    {"lblCalc1",            467, 287, 12,  19, S::ToText, F::D, C::Blue,       Left,  nullptr},
    {"StaticText7",         467, 314, 350, 19, S::Fixed,  F::D, C::WindowText, Left,
     "应纳税额 = 应纳税所得额 x 税率 － 速算扣除数"},
    {"lblCalc2",            467, 338, 20,  19, S::ToText, F::D, C::Blue,       Left,  nullptr},
    {"StaticText8",         467, 365, 350, 19, S::Fixed,  F::D, C::WindowText, Left,
     "税后工资 = 税前工资 － 五险一金  － 应纳税额"},
    {"lblCalc3",            467, 391, 20,  19, S::ToText, F::D, C::Blue,       Left,  nullptr},
};

// Both reverse buttons carry the same Reverse picture.
const std::vector<TLayoutPicture> Pictures = {
    // name             left top  w    h    picture          sized
    {"BtnCalc",         140, 167, 75,  29,  "calc.jpg",      true},
    {"BtnReset",        223, 167, 75,  29,  "reset.jpg",     true},
    {"BtnAntiTax",      271, 333, 75,  29,  "reverse.jpg",   true},
    {"BtnAntiAfterTax", 271, 376, 75,  29,  "reverse.jpg",   true},
    // The table picture is a little larger than its control and is cut off
    // at the right and bottom, not scaled.
    {"Image2",          467, 23,  434, 217, "taxtable.jpg",  false},
};

// The threshold list comes last although it stands third on the screen.
const std::vector<const char*> TabOrder = {"txtIncome", "txtSafe", "TxtTax", "TxtAfterTax",
                                           "CmbPoint"};

const std::vector<const char*> PointItems = {"3500", "4800"};

// clang-format on
}  // namespace

TPanelLayout SalaryLayout()
{
    return {TextControls, Pictures, TabOrder};
}
const std::vector<const char*>& SalaryPointItems()
{
    return PointItems;
}

}  // namespace quorvane
