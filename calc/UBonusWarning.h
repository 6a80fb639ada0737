// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus panel's one-line warning about the dead zones, in plain Chinese,
// with the amounts as the panel renders them (regional separator included).
#pragma once

#include <string>

namespace quorvane {

class TBonusWarning {
public:
    TBonusWarning() = delete;

    // After a calculation: empty unless the bonus lies in a dead zone.
    //   ForBonus(18000.01) -> "注意：奖金处于无效区间（18000.00 至 19283.33 之间），
    //                          发 18000.00 元时税后反而多 1154.99 元"   (one line)
    //   ForBonus(18000) -> ""      ForBonus(19283.33) -> ""
    static std::string ForBonus(double bonus);

    // After a reverse that put `bonus` in the bonus field: the bonuses of the
    // other brackets that leave the same after-tax amount (the smallest of
    // each), or empty when there are none. Never one of the bonus's own
    // bracket: 706538.47 and 706538.48 both leave 464755.01.
    //   ForReverse(18000) -> "税前 19283.33 元也得到同样的税后收入，但多发的部分全部用于缴税"
    //   ForReverse(22105.56) -> ""
    static std::string ForReverse(double bonus);

    // The line the panel shows: ForBonus, and after a reverse ForReverse too.
    static std::string Line(double bonus, bool afterReverse);
};

}  // namespace quorvane
