// SPDX-License-Identifier: GPL-3.0-or-later
// The dead zones of the year-end bonus: because one twelfth of the bonus picks
// the bracket and the quick deduction is taken once, one cent above each
// annual bound (12 × a monthly bound of IncomeSteps) the whole bonus moves to
// the higher rate and the hand keeps less. Everything here is found from the
// bonus table through the forward calculation, to the cent the panel shows.
//
// Amounts are whole cents (long long) so that "the next bonus" is exact.
// Cents cover bonuses up to MaxBonusCents; beyond, no search looks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UCents.h"

namespace quorvane {

// The largest bonus the searches consider: the largest a field takes.
inline constexpr TCents MaxBonusCents = MaxAmountCents;

// One dead zone: the open range (Bound, End) of bonuses that leave less after
// tax than Bound itself. Bound and End are not in it.
struct TBonusZone {
    TCents Bound;     // 12 × a monthly bound
    TCents End;       // the smallest bonus above Bound that leaves AfterTax again
    TCents AfterTax;  // what the hand keeps at Bound
};

// A bonus inside a dead zone and what it loses against the zone's bound.
struct TZoneHit {
    TBonusZone Zone;
    TCents Gain;  // after tax at Bound less after tax at the bonus, above 0
};

class TBonusZones {
public:
    TBonusZones() = delete;

    // The after-tax bonus of the forward calculation, as the panel shows it
    // (FormatAmount of FIncomeTaxed), in cents. Needs 0 <= bonus <= MaxBonusCents.
    //   AfterTaxCents(1800000) -> 1746000     (18000.00 -> 17460.00)
    //   AfterTaxCents(1800001) -> 1630501     (18000.01 -> 16305.01)
    static TCents AfterTaxCents(TCents bonus);

    // Every dead zone, by rising bound, one per bound of IncomeSteps; computed
    // once. With the 3 % to 45 % table:
    //   18000 -> 19283.33, 54000 -> 60187.50, 108000 -> 114600.00,
    //   420000 -> 447500.00, 660000 -> 706538.46, 960000 -> 1120000.00
    static const std::vector<TBonusZone>& Zones();

    // The zone a bonus lies in, or nothing (also at a bound and at an End).
    //   Find(1800001) -> zone 18000, gain 115499    (1154.99 yuan)
    //   Find(1800000) -> nothing      Find(1928333) -> nothing
    static std::optional<TZoneHit> Find(TCents bonus);

    // Every bonus whose after-tax amount is exactly `afterTax`, smallest first,
    // the smallest of each bracket that has one; never more than one per bracket.
    //   BonusesFor(1746000) -> {1800000, 1928333}    (17460.00: 18000.00 and 19283.33)
    //   BonusesFor(2000000) -> {2210556}             (20000.00: 22105.56)
    // Empty for a negative amount or one no bonus up to MaxBonusCents leaves.
    static std::vector<TCents> BonusesFor(TCents afterTax);
};

// An amount as a double, typed and read as the bonus field reads it:
// 1928333 -> 19283.33 (ToCents goes back).
double FromCents(TCents cents);

}  // namespace quorvane
