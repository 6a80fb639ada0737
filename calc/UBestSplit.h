// SPDX-License-Identifier: GPL-3.0-or-later
// The split of a year's pay between wages and a separately taxed year-end
// bonus that makes the year's tax least, deductions unchanged.
//
// With the bonus B, the year's tax before rounding is
//   f(B) = annual tax(taxable − B) + separate bonus tax(B),
// where `taxable` is the year's taxable with all the pay as wages. f is linear
// between the bonuses where a bracket of either table starts or ends (and
// where taxable − B crosses 0), so its least value over whole cents is at one
// of those bonuses: they are all that is evaluated, exactly, in hundredths of
// a cent. Flat pieces make a range of best bonuses.
#pragma once

#include <cstdint>

#include "UMoney.h"

namespace quorvane {

struct TBestSplit {
    TMoney BonusLow = 0;          // the smallest bonus with the least exact tax
    TMoney BonusHigh = 0;         // the largest one
    std::int64_t ExactTotal = 0;  // that least tax, hundredths of a cent
    TMoney Total = 0;             // the year's tax at BonusLow, each of its two taxes rounded
};

// `pay`: the year's wages and bonus together (the bonus runs from 0 to it);
// `taxable`: the year's taxable with all of it as wages (may be negative).
//   BestSplit(pay 120 000, taxable 60 000) -> bonus 24 000 to 36 000, total 1 800.00
//   BestSplit(pay 50 000, taxable -10 000)  -> bonus 0 to 50 000, total 0.00
TBestSplit BestSplit(TMoney pay, TMoney taxable);

}  // namespace quorvane
