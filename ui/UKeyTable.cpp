// SPDX-License-Identifier: GPL-3.0-or-later
#include "UKeyTable.h"

namespace quorvane {

namespace {
// Tables are aligned by column; keep them so.
// clang-format off

// Keys a person would try first: Esc clears as in other calculators, Ctrl+Q
// quits, Ctrl+M minimises, F1 opens the web site (the program's help), Ctrl+1
// and Ctrl+2 choose the calculator as they choose a tab. The reverse keys
// carry Alt, which no edit field uses; Ctrl+Enter calculates from any field,
// also from those where Enter alone starts nothing.
const std::vector<TKeyAction> Keys = {
    // window    control            key              hint                help
    {"FrmMain", "BtnGZ",           "Ctrl+1",        "工资",             "show the salary calculator"},
    {"FrmMain", "BtnNian",         "Ctrl+2",        "年终奖",           "show the year-end bonus calculator"},
    {"FrmMain", "BtnMini",         "Ctrl+M",        "最小化",           "minimise the window"},
    {"FrmMain", "BtnClose",        "Ctrl+Q",        "关闭",             "close the window and quit"},
    {"FrmMain", "LblHome",         "F1",            "官方网站",         "open the product web site"},
    {"FrmMain", "LblCopy",         "F1",            "官方网站",         "open the product web site (the bottom bar's link)"},
    {"FrmGZ",   "BtnCalc",         "Ctrl+Return",   "计算",             "salary: calculate (Enter in the salary or insurance field too)"},
    {"FrmGZ",   "BtnReset",        "Esc",           "重置",             "salary: reset every field and result"},
    {"FrmGZ",   "BtnAntiTax",      "Alt+T",         "由应纳税额反算",   "salary: find the pre-tax salary from the tax"},
    {"FrmGZ",   "BtnAntiAfterTax", "Alt+A",         "由税后工资反算",   "salary: find the pre-tax salary from the after-tax salary"},
    {"FrmGZ",   "FrmGZ",           "Ctrl+Shift+C",  "复制结果",         "salary: copy the whole result as text"},
    {"FrmNian", "BtnCalc",         "Ctrl+Return",   "计算",             "bonus: calculate (Enter in the bonus field too)"},
    {"FrmNian", "BtnReset",        "Esc",           "重置",             "bonus: reset every field and result"},
    {"FrmNian", "BtnAnti",         "Alt+R",         "由税后收入反算",   "bonus: find the pre-tax bonus from the after-tax amount"},
    {"FrmNian", "LblCurve",        "Ctrl+G",        "税后曲线",         "bonus: show the after-tax bonus against the bonus, dead zones shaded"},
    {"FrmNian", "FrmNian",         "Ctrl+Shift+C",  "复制结果",         "bonus: copy the whole result as text"},
};

// clang-format on
}  // namespace

const std::vector<TKeyAction>& KeyTable()
{
    return Keys;
}

}  // namespace quorvane
