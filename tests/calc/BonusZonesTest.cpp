// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus dead zones and the several bonuses of one after-tax amount: the
// worked figures of the 2011 table, then a sweep that checks the searches
// against a plain scan of the forward calculation, cent by cent.
#include "UBonusZones.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeControls.h"
#include "UBonusCalc.h"
#include "UBonusCurve.h"
#include "UBonusWarning.h"

namespace quorvane {
namespace {

using test::FakeField;
using test::FakeLabel;
using test::SeparatorScope;

// 19283.33 -> 1928333, written by hand in the tables below.
constexpr TCents Yuan(long long whole, int cents = 0)
{
    return whole * 100 + cents;
}

struct ZoneRow {
    const char* name;
    TCents bound, end;
    TCents firstGain;  // what the first cent of the zone loses; 0: not worked by hand
};

// The ends are the well-known figures of the bonus trap; the gains are worked
// by hand: at 54000.01, 20 % less 555 leaves 43755.008, 4949.99 below 48705.00.
const ZoneRow ZoneRows[] = {
    {"Bound18000", Yuan(18000), Yuan(19283, 33), Yuan(1154, 99)},
    {"Bound54000", Yuan(54000), Yuan(60187, 50), Yuan(4949, 99)},
    {"Bound108000", Yuan(108000), Yuan(114600), 0},
    {"Bound420000", Yuan(420000), Yuan(447500), Yuan(19249, 99)},
    {"Bound660000", Yuan(660000), Yuan(706538, 46), Yuan(30249, 99)},
    {"Bound960000", Yuan(960000), Yuan(1120000), Yuan(87999, 99)},
};

TEST(BonusZones, OneZonePerAnnualBound)
{
    const std::vector<TBonusZone>& zones = TBonusZones::Zones();
    ASSERT_EQ(zones.size(), std::size(ZoneRows));
    for (std::size_t i = 0; i < zones.size(); ++i) {
        SCOPED_TRACE(ZoneRows[i].name);
        EXPECT_EQ(zones[i].Bound, ZoneRows[i].bound);
        EXPECT_EQ(zones[i].End, ZoneRows[i].end);
    }
}

TEST(BonusZones, FirstAndLastCentAreInsideBoundAndEndAreNot)
{
    for (const ZoneRow& row : ZoneRows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(TBonusZones::Find(row.bound - 1));
        EXPECT_FALSE(TBonusZones::Find(row.bound));
        const auto first = TBonusZones::Find(row.bound + 1);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Zone.Bound, row.bound);
        if (row.firstGain != 0) {
            EXPECT_EQ(first->Gain, row.firstGain);
        }
        const auto last = TBonusZones::Find(row.end - 1);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->Zone.Bound, row.bound);
        EXPECT_GT(last->Gain, 0);
        EXPECT_FALSE(TBonusZones::Find(row.end));
    }
}

struct AnswersRow {
    const char* name;
    TCents afterTax;
    std::vector<TCents> bonuses;
};

class BonusAnswers : public ::testing::TestWithParam<AnswersRow> {};

TEST_P(BonusAnswers, EveryBonusSmallestFirst)
{
    EXPECT_EQ(TBonusZones::BonusesFor(GetParam().afterTax), GetParam().bonuses);
}

// What is left at each bound comes back from a bonus in the next bracket too:
// 19283.33 × 90 % + 105 = 17459.997, shown 17460.00.
INSTANTIATE_TEST_SUITE_P(
    Examples, BonusAnswers,
    ::testing::Values(AnswersRow{"At18000", Yuan(17460), {Yuan(18000), Yuan(19283, 33)}},
                      AnswersRow{"At54000", Yuan(48705), {Yuan(54000), Yuan(60187, 50)}},
                      AnswersRow{"At108000", Yuan(86955), {Yuan(108000), Yuan(114600)}},
                      AnswersRow{"At420000", Yuan(316005), {Yuan(420000), Yuan(447500)}},
                      AnswersRow{"At660000", Yuan(464755), {Yuan(660000), Yuan(706538, 46)}},
                      AnswersRow{"At960000", Yuan(629505), {Yuan(960000), Yuan(1120000)}},
                      AnswersRow{"TenPercentOnly", Yuan(20000), {Yuan(22105, 56)}},
                      AnswersRow{"ThirtyPercentOnly", Yuan(400000), {Yuan(567492, 86)}},
                      AnswersRow{"Zero", 0, {0}}, AnswersRow{"Negative", -1, {}}),
    [](const auto& info) { return info.param.name; });

TEST(BonusZones, SameWithCommaSeparator)
{
    SeparatorScope comma(",");
    EXPECT_EQ(TBonusZones::AfterTaxCents(Yuan(18000, 1)), Yuan(16305, 1));
    EXPECT_EQ(TBonusZones::BonusesFor(Yuan(17460)), (std::vector<TCents>{Yuan(18000), Yuan(19283, 33)}));
}

TEST(BonusZones, CentsOfAmounts)
{
    EXPECT_EQ(ToCents(19283.33), Yuan(19283, 33));
    EXPECT_EQ(ToCents(FromCents(Yuan(706538, 46))), Yuan(706538, 46));
    EXPECT_EQ(ToCents(0.29), 29);  // the double lies below 0.29
}

struct WarningRow {
    const char* name;
    double bonus;
    bool afterReverse;
    const char* line;
};

class BonusWarningLine : public ::testing::TestWithParam<WarningRow> {};

TEST_P(BonusWarningLine, SaysWhatTheHandLoses)
{
    EXPECT_EQ(TBonusWarning::Line(GetParam().bonus, GetParam().afterReverse), GetParam().line);
}

// The last cent of the first zone keeps 17459.99, a cent below the bound's 17460.00.
INSTANTIATE_TEST_SUITE_P(
    Examples, BonusWarningLine,
    ::testing::Values(
        WarningRow{
            "FirstCentOfZone", 18000.01, false,
            "注意：奖金处于无效区间（18000.00 至 19283.33 之间），发 18000.00 元时税后反而多 1154.99 元"},
        WarningRow{"LastCentOfZone", 19283.32, false,
                   "注意：奖金处于无效区间（18000.00 至 19283.33 之间），发 18000.00 元时税后反而多 0.01 元"},
        WarningRow{"TopZone", 1000000, false,
                   "注意：奖金处于无效区间（960000.00 至 1120000.00 之间），发 960000.00 元时税后反而多 "
                   "66000.00 元"},
        WarningRow{"OnTheBound", 18000, false, ""}, WarningRow{"AtTheEnd", 19283.33, false, ""},
        WarningRow{"Zero", 0, false, ""},
        WarningRow{"ReverseWithTwoAnswers", 18000, true,
                   "税前 19283.33 元也得到同样的税后收入，但多发的部分全部用于缴税"},
        WarningRow{"ReverseAtTheTop", 960000, true,
                   "税前 1120000.00 元也得到同样的税后收入，但多发的部分全部用于缴税"},
        WarningRow{"ReverseWithOneAnswer", 22105.56, true, ""},
        // 107999.99 and 114599.99 leave 86954.99 (114599.98 leaves 86954.98:
        // its tax 27644.995 rounds up).
        WarningRow{"ReverseOtherAnswerLeavesTheSameAmount", 107999.99, true,
                   "税前 114599.99 元也得到同样的税后收入，但多发的部分全部用于缴税"},
        // 706538.47 and 706538.48 both leave 464755.01, in the same bracket.
        WarningRow{"ReverseNamesNoBonusOfItsOwnBracket", 706538.48, true, ""},
        WarningRow{"ForwardOnTheBoundSaysNothingOfOthers", 18000, false, ""}),
    [](const auto& info) { return info.param.name; });

TEST(BonusWarningLine, WritesTheRegionalSeparator)
{
    SeparatorScope comma(",");
    EXPECT_EQ(TBonusWarning::ForBonus(18000.01),
              "注意：奖金处于无效区间（18000,00 至 19283,33 之间），发 18000,00 元时税后反而多 1154,99 元");
    EXPECT_EQ(TBonusWarning::ForReverse(18000),
              "税前 19283,33 元也得到同样的税后收入，但多发的部分全部用于缴税");
}

// ---- The curve's range and points --------------------------------------------

TEST(BonusCurve, EmptyPanelShowsTheFirstThreeZones)
{
    const TCentsRange range = TBonusCurve::RangeAround(std::nullopt);
    EXPECT_EQ(range.From, 0);
    EXPECT_EQ(range.To, Yuan(150000));
    const auto zones = TBonusCurve::ZonesIn(range);
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[2].End, Yuan(114600));
}

// From the nearest zone's bound at or below the bonus to the end of the next
// zone above, a tenth wider on each side.
TEST(BonusCurve, RangeAroundABonusShowsTheNearestZones)
{
    const TCentsRange range = TBonusCurve::RangeAround(Yuan(19000));
    EXPECT_EQ(range.From, Yuan(13781, 25));  // 18000 − 4218.75
    EXPECT_EQ(range.To, Yuan(64406, 25));    // 60187.50 + 4218.75
    const TCentsRange low = TBonusCurve::RangeAround(Yuan(5000));
    EXPECT_EQ(low.From, 0);
    EXPECT_EQ(low.To, Yuan(19283, 33) + Yuan(1928, 33));
    const TCentsRange high = TBonusCurve::RangeAround(Yuan(2000000));
    EXPECT_EQ(high.From, Yuan(960000) - Yuan(104000));
    EXPECT_EQ(high.To, Yuan(2000000) + Yuan(104000));
}

// Points at the ends and on both sides of each drop; the curve between them is
// straight, so every cent on it lies on the line between its neighbours.
TEST(BonusCurve, PointsDrawTheCurveToTheCent)
{
    const TCentsRange range = TBonusCurve::RangeAround(std::nullopt);
    const std::vector<TCurveCents> points = TBonusCurve::Points(range);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(points[1].Bonus, Yuan(18000));
    EXPECT_EQ(points[1].AfterTax, Yuan(17460));
    EXPECT_EQ(points[2].AfterTax, Yuan(16305, 1));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TCurveCents a = points[i - 1], b = points[i];
        for (TCents bonus = a.Bonus; bonus <= b.Bonus; bonus += 99991) {
            const double onLine = a.AfterTax + static_cast<double>(b.AfterTax - a.AfterTax) *
                                                   static_cast<double>(bonus - a.Bonus) /
                                                   static_cast<double>(b.Bonus - a.Bonus);
            EXPECT_NEAR(static_cast<double>(TBonusZones::AfterTaxCents(bonus)), onLine, 1.0) << bonus;
        }
    }
}

struct AxisRow {
    const char* name;
    double yuan, step, top;
    const char* text;
};

class BonusCurveAxis : public ::testing::TestWithParam<AxisRow> {};

TEST_P(BonusCurveAxis, AbbreviatesLargeAmounts)
{
    EXPECT_EQ(TBonusCurve::AxisText(GetParam().yuan, GetParam().step, GetParam().top), GetParam().text);
}

// Whole yuan below 10^5, then 万, from 10^8 亿: the largest bonus, 10^12, is
// 10000亿, five digits where whole yuan took thirteen.
INSTANTIATE_TEST_SUITE_P(
    Examples, BonusCurveAxis,
    ::testing::Values(AxisRow{"Yuan", 15000, 5000, 64406.25, "15000"}, AxisRow{"Zero", 0, 20000, 150000, "0"},
                      AxisRow{"TenThousands", 140000, 20000, 150000, "14万"},
                      AxisRow{"HalfTenThousand", 1005000, 5000, 1200000, "100.5万"},
                      AxisRow{"HundredMillions", 150000000, 50000000, 1e9, "1.5亿"},
                      AxisRow{"LargestBonus", 1e12, 1e11, 1.0001e12, "10000亿"},
                      AxisRow{"FinerStepsThanTheUnit", 999999990000, 5000, 1e12, "9999.9999亿"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BonusCurveAxis, WritesTheRegionalSeparator)
{
    SeparatorScope comma(",");
    EXPECT_EQ(TBonusCurve::AxisText(150000000, 50000000, 1e9), "1,5亿");
}

// ---- Sweep -----------------------------------------------------------------

// The forward pass as the panel runs it: typed, read, calculated, shown.
struct Forward {
    TCents afterTax;
    int row;
};

Forward Scan(TCents bonus)
{
    char typed[32];
    std::snprintf(typed, sizeof typed, "%lld.%02lld", bonus / 100, bonus % 100);
    FakeField field(typed);
    FakeLabel label;
    TBonusCalc calc;
    if (const std::optional<double> bonus = ReadAmount(field, label, TAmountEntry::Required))
        calc.FIncome = *bonus;
    calc.Calculate();
    std::string shown = FormatAmount(calc.FIncomeTaxed);
    shown.erase(std::remove(shown.begin(), shown.end(), '.'), shown.end());
    return {std::stoll(shown), GetTaxRow(IncomeSteps, calc.FAverage)};
}

constexpr TCents Reach = Yuan(50);

// Every cent within 50 yuan of a bound: inside the zone exactly when it lies
// above the bound and keeps less than the bound, with the gain the scan sees.
TEST(BonusZoneSweep, AroundEachBoundAgreesWithTheScan)
{
    for (const TBonusZone& zone : TBonusZones::Zones()) {
        const TCents kept = Scan(zone.Bound).afterTax;
        bool climbedBack = false;
        for (TCents bonus = zone.Bound - Reach; bonus <= zone.Bound + Reach; ++bonus) {
            const Forward forward = Scan(bonus);
            if (bonus > zone.Bound && forward.afterTax >= kept)
                climbedBack = true;
            const bool inside = bonus > zone.Bound && !climbedBack;
            const auto hit = TBonusZones::Find(bonus);
            ASSERT_EQ(hit.has_value(), inside) << bonus;
            if (inside) {
                ASSERT_EQ(hit->Gain, kept - forward.afterTax) << bonus;
            }
        }
    }
}

// Every cent within 50 yuan of a zone's end: the scan's first bonus that keeps
// as much as the bound is the end, and every bonus before it is inside.
TEST(BonusZoneSweep, AroundEachEndAgreesWithTheScan)
{
    for (const TBonusZone& zone : TBonusZones::Zones()) {
        const TCents kept = Scan(zone.Bound).afterTax;
        ASSERT_LT(Scan(zone.End - Reach).afterTax, kept);
        TCents end = -1;
        for (TCents bonus = zone.End - Reach; bonus <= zone.End + Reach; ++bonus) {
            const Forward forward = Scan(bonus);
            if (end < 0 && forward.afterTax >= kept)
                end = bonus;
            ASSERT_EQ(TBonusZones::Find(bonus).has_value(), end < 0) << bonus;
        }
        EXPECT_EQ(end, zone.End);
    }
}

// The answers for the amounts left near each bound and each end: the scan's
// smallest bonus of its bracket leaving that amount is among them, and every
// answer leaves it. Every cent within a yuan, then every 97th cent.
TEST(BonusZoneSweep, AnswersAgreeWithTheScan)
{
    for (const TBonusZone& zone : TBonusZones::Zones()) {
        for (TCents centre : {zone.Bound, zone.End}) {
            Forward previous = Scan(centre - Reach - 1);
            for (TCents bonus = centre - Reach; bonus <= centre + Reach; ++bonus) {
                const Forward forward = Scan(bonus);
                const bool smallestOfBracket =
                    previous.afterTax != forward.afterTax || previous.row != forward.row;
                previous = forward;
                const bool near = bonus >= centre - Yuan(1) && bonus <= centre + Yuan(1);
                if (!smallestOfBracket || (!near && bonus % 97 != 0))
                    continue;
                const std::vector<TCents> answers = TBonusZones::BonusesFor(forward.afterTax);
                ASSERT_NE(std::find(answers.begin(), answers.end(), bonus), answers.end()) << bonus;
                ASSERT_TRUE(std::is_sorted(answers.begin(), answers.end())) << bonus;
                int lastRow = -1;
                for (TCents answer : answers) {
                    const Forward back = Scan(answer);
                    ASSERT_EQ(back.afterTax, forward.afterTax) << bonus << " " << answer;
                    ASSERT_GT(back.row, lastRow) << "two answers in one bracket for " << bonus;
                    lastRow = back.row;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvane
