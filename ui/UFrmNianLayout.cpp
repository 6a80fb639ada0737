#include "UFrmNianLayout.h"

#include "UFonts.h"

#include <QString>

namespace quorvane {

QFont NianFont(TNianFont font) {
    switch (font) {
    case TNianFont::A: return LayoutFont(QStringLiteral("MS Sans Serif"), 15, false);  // fields, results
    case TNianFont::B: return LayoutFont(QStringLiteral("宋体"), 13, true);            // captions
    case TNianFont::C: return LayoutFont(QStringLiteral("MS Sans Serif"), 11, false);  // messages
    case TNianFont::D: return LayoutFont(QStringLiteral("宋体"), 15, false);           // formulas
    case TNianFont::E: return LayoutFont(QStringLiteral("宋体"), 16, true);            // panel title
    }
    return {};
}

QColor NianColour(TNianColour colour) {
    switch (colour) {
    case TNianColour::WindowText: return {};
    case TNianColour::Red: return {0xFF, 0x00, 0x00};
    case TNianColour::Blue: return {0x00, 0x00, 0xFF};
    case TNianColour::Maroon: return {0x80, 0x00, 0x00};
    }
    return {};
}

QColor NianBackground() { return {0xFF, 0xFF, 0xFF}; }

namespace {

using S = TNianSizing;
using F = TNianFont;
using C = TNianColour;
constexpr bool Right = true;
constexpr bool Left = false;

const std::vector<TNianPicture> Pictures = {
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
const std::vector<TNianTextControl> TextControls = {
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
};

const std::vector<const char*> TabOrder = {"txtIncome", "txtTax", "TxtIncomeTaxed"};

}  // namespace

const std::vector<TNianPicture>& NianPictures() { return Pictures; }
const std::vector<TNianTextControl>& NianTextControls() { return TextControls; }
const std::vector<const char*>& NianTabOrder() { return TabOrder; }

}  // namespace quorvane
