// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus taxed on its own (财税〔2018〕164号, in force to 2027-12-31
// by 财政部 税务总局公告2023年第30号): the bonus ÷ 12 picks the bracket of the
// monthly-converted table and the whole bonus is taxed at that rate less the
// monthly quick deduction, once. The month's salary plays no part: one below
// the threshold does not lower the bonus taxed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "UMoney.h"

namespace quorvane {

// The bonus's own tax before rounding, in hundredths of a cent (0 for no bonus).
//   ExactBonusTax(3600001) -> 33900010      (3 600 001 × 10 − 2 100 000: 3 390.0010)
std::int64_t ExactBonusTax(TMoney bonus);

// The bonus's own tax, rounded half up.
//   SeparateBonusTax(3600000) -> 108000      (36 000.00 -> 1 080.00)
//   SeparateBonusTax(3600001) -> 339000      (36 000.01 -> 3 390.00: 10 % less 210)
TMoney SeparateBonusTax(TMoney bonus);

// What the hand keeps: BonusAfterTax(3600000) -> 3492000.
TMoney BonusAfterTax(TMoney bonus);

// A dead zone: the bonuses in the open range (Bound, End) keep less than Bound
// itself; End is the smallest bonus above Bound that keeps as much again.
struct TBonusDeadZone {
    TMoney Bound;
    TMoney End;
};
// One after each bound of the table:
//   36 000 -> 38 566.67, 144 000 -> 160 500.00, 300 000 -> 318 333.33,
//   420 000 -> 447 500.00, 660 000 -> 706 538.46, 960 000 -> 1 120 000.00
const std::array<TBonusDeadZone, 6>& BonusDeadZones();

struct TDeadZoneHit {
    TBonusDeadZone Zone;
    TMoney Gain;  // after tax at Bound less after tax at the bonus, above 0
};
//   DeadZoneOf(3600001) -> {36 000, 38 566.67}, gain 2 309.99
//   DeadZoneOf(3600000) -> nothing     DeadZoneOf(3856667) -> nothing
std::optional<TDeadZoneHit> DeadZoneOf(TMoney bonus);

// The smallest bonus (up to MaxMoney) whose after-tax amount reaches
// `afterTax`, then the smallest one of a higher bracket that reaches it after
// a dead zone has fallen below it: the list is empty when none reaches it.
//   BonusesFor(3492000) -> {3600000, 3856667}    (34 920.00: 36 000.00 and 38 566.67)
//   BonusesFor(100) -> {103}                     (1.00: 1.03 less 0.03 of tax)
std::vector<TMoney> BonusesFor(TMoney afterTax);

}  // namespace quorvane
