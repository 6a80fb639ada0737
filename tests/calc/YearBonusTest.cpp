// SPDX-License-Identifier: GPL-3.0-or-later
// The separately taxed bonus at every bound of the monthly-converted table,
// its dead zones and its reverse, against hand calculations.
#include "UYearBonus.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct BonusCase {
    TMoney bonus;
    TMoney tax;
};

// At each bound the lower bracket; a cent above, the whole bonus at the next
// rate less the next quick deduction (the fractions of a cent round away).
TEST(SeparateBonus, TaxAtEachBoundAndACentAbove)
{
    const BonusCase cases[] = {
        {0, 0},
        {50, 2},               // 0.50 × 3 % = 0.015
        {3600000, 108000},     // 36 000 × 3 %
        {3600001, 339000},     // 36 000.01 × 10 % − 210
        {14400000, 1419000},   // 144 000 × 10 % − 210
        {14400001, 2739000},   // × 20 % − 1 410
        {30000000, 5859000},   // 300 000 × 20 % − 1 410
        {30000001, 7234000},   // × 25 % − 2 660
        {42000000, 10234000},  // 420 000 × 25 % − 2 660
        {42000001, 12159000},  // × 30 % − 4 410
        {66000000, 19359000},  // 660 000 × 30 % − 4 410
        {66000001, 22384000},  // × 35 % − 7 160
        {96000000, 32884000},  // 960 000 × 35 % − 7 160
        {96000001, 41684000},  // × 45 % − 15 160
    };
    for (const BonusCase& c : cases) {
        EXPECT_EQ(SeparateBonusTax(c.bonus), c.tax) << c.bonus;
        EXPECT_EQ(BonusAfterTax(c.bonus), c.bonus - c.tax) << c.bonus;
    }
}

TEST(SeparateBonus, DeadZonesEndWhereTheHandKeepsAsMuchAgain)
{
    const TBonusDeadZone expected[] = {
        {3600000, 3856667},   {14400000, 16050000}, {30000000, 31833333},
        {42000000, 44750000}, {66000000, 70653846}, {96000000, 112000000},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(BonusDeadZones()[i].Bound, expected[i].Bound) << i;
        EXPECT_EQ(BonusDeadZones()[i].End, expected[i].End) << i;
        // The End keeps what the bound keeps; a cent less keeps less.
        EXPECT_GE(BonusAfterTax(expected[i].End), BonusAfterTax(expected[i].Bound));
        EXPECT_LT(BonusAfterTax(expected[i].End - 1), BonusAfterTax(expected[i].Bound));
    }
}

TEST(SeparateBonus, DeadZoneHitAndGain)
{
    const std::optional<TDeadZoneHit> hit = DeadZoneOf(3600001);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Zone.Bound, 3600000);
    EXPECT_EQ(hit->Zone.End, 3856667);
    EXPECT_EQ(hit->Gain, 230999);  // 34 920.00 − 32 610.01
    EXPECT_EQ(DeadZoneOf(3856666)->Gain, 1);
    EXPECT_FALSE(DeadZoneOf(3600000));
    EXPECT_FALSE(DeadZoneOf(3856667));
    EXPECT_FALSE(DeadZoneOf(0));
    EXPECT_EQ(DeadZoneOf(96000001)->Gain, 8799999);  // 631 160.00 − 543 160.01
}

TEST(SeparateBonus, ReverseFindsTheSmallestAndTheOtherSideOfAZone)
{
    struct Case {
        const char* name;
        TMoney afterTax;
        std::vector<TMoney> bonuses;
    };
    const Case cases[] = {
        {"Nothing", 0, {0}},
        {"OneYuan", 100, {103}},                          // 1.03 − 0.03
        {"KeptAtTheBound", 3492000, {3600000, 3856667}},  // 34 920.00 at 36 000 and at 38 566.67
        {"ACentMoreThanTheBoundKeeps", 3492001, {3856668}},
        {"WhatACentAboveTheBoundKeeps", 3261001, {3361857}},  // 32 610.01: below the bound only
        {"BeyondEveryAmount", 100'000'000'000'000, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BonusesFor(c.afterTax), c.bonuses) << c.name;
}

}  // namespace
}  // namespace quorvane
