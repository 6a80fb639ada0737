// SPDX-License-Identifier: GPL-3.0-or-later
// Sweeps of the round trips a user can make: the forward texts of a salary or
// bonus, then the reverse forms on the amounts shown, across every bracket bound
// and a coarse spread up to 10^7, each text typed and read as the panels read it.
// Every explanation line they show must be true in decimal arithmetic as shown
// (LineArithmetic.h), and a sweep of random amounts with cents up to the largest
// a field takes checks that alone.
// QUORVANE_SWEEP=full widens every range (scripts/sweep.sh runs it so).
#include "UBonusCalc.h"
#include "USalaryCalc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakePanels.h"
#include "LineArithmetic.h"

namespace quorvane {
namespace {

using test::FakeBonusPanel;
using test::FakeSalaryPanel;
using test::SeparatorScope;

bool FullSweep()
{
    const char* mode = std::getenv("QUORVANE_SWEEP");
    return mode != nullptr && std::strcmp(mode, "full") == 0;
}

// Cents, as whole numbers so that the sweeps step exactly.
using Cents = long long;

// An amount as the user types it: two decimals and the regional separator.
std::string Typed(Cents cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    std::string typed = text;
    typed.replace(typed.find('.'), 1, DecimalSeparator());
    return typed;
}

double ValueOf(const std::string& text)
{
    return static_cast<double>(ParseNumber(text).value_or(NAN));
}

// The amounts a sweep visits, in cents: every cent within one yuan of each
// centre, and a coarse spread from one cent to 10^7 yuan that grows by about
// 5 % a step and lands on odd cents. The full sweep takes every cent within
// 1000 yuan of each centre and grows the spread by 0.03 % a step.
std::vector<Cents> SweepPoints(const std::vector<Cents>& centres)
{
    const bool full = FullSweep();
    const Cents reach = full ? 100000 : 100;
    std::vector<Cents> points;
    for (Cents centre : centres) {
        for (Cents c = std::max<Cents>(0, centre - reach); c <= centre + reach; ++c)
            points.push_back(c);
    }
    const double growth = full ? 1.0003 : 1.05;
    for (double c = 1; c < 1e9; c = c * growth + 7)
        points.push_back(static_cast<Cents>(c));
    return points;
}

// The full sweep says how far it went; the quick one keeps the test log short.
void Report(const std::string& what, std::size_t checked, int mismatches)
{
    if (FullSweep())
        std::cout << "[ sweep    ] " << what << ": " << checked << " checked, " << mismatches << " mismatches"
                  << std::endl;
}

// Collects the first mismatches with their story and counts the rest.
class Mismatches {
public:
    void Add(const std::string& story)
    {
        if (++count_ <= 10)
            ADD_FAILURE() << story;
    }
    int Count() const { return count_; }

    // Every line that is shown must be true as shown.
    template <std::size_t N>
    void CheckLines(const std::array<std::string, N>& lines, const std::string& story)
    {
        for (const std::string& line : lines) {
            if (line.empty())
                continue;
            const std::string error = test::LineError(line);
            if (!error.empty())
                Add(story + error);
        }
    }

private:
    int count_ = 0;
};

// A reproducible stream of amounts in cents: log-uniform from a cent up to
// `top`, every other one with its cents, so that every bracket and every
// digit count gets its share.
class RandomAmounts {
public:
    explicit RandomAmounts(unsigned long long seed) : state_(seed) {}

    Cents Next(Cents top)
    {
        const double fraction = static_cast<double>(Step() >> 11) / 9007199254740992.0;  // [0, 1)
        const auto cents = static_cast<Cents>(std::pow(static_cast<double>(top), fraction));
        return std::clamp<Cents>(cents + static_cast<Cents>(Step() % 100), 1, top);
    }

private:
    // SplitMix64: plain, fast and the same on every machine.
    unsigned long long Step()
    {
        unsigned long long z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    unsigned long long state_;
};

// How many random amounts a line sweep takes.
std::size_t RandomCount()
{
    return FullSweep() ? 2'000'000 : 20'000;
}

// ---- Salary ----------------------------------------------------------------

struct SalaryRow {
    const char* name;
    const char* point;
    Cents safe;
    const char* separator;
};

// What the panel shows after Calculate: the pre-tax field, the result texts
// and the explanation lines.
struct SalaryShown {
    std::string preTax;
    TSalaryTexts texts;
    std::array<std::string, 3> lines;
};

void PrintTo(const SalaryRow& row, std::ostream* out)
{
    *out << row.name;
}

class SalarySweep : public ::testing::TestWithParam<SalaryRow> {
protected:
    // A panel with this row's threshold and insurance typed in.
    std::unique_ptr<FakeSalaryPanel> NewPanel() const
    {
        auto panel = std::make_unique<FakeSalaryPanel>(GetParam().point);
        panel->Record(false);
        panel->safe.SetText(Typed(GetParam().safe));
        return panel;
    }

    static SalaryShown ShownBy(const FakeSalaryPanel& panel)
    {
        return {panel.income.Text(),
                {panel.taxableIncome, panel.rate, panel.deduct, panel.tax.Text(), panel.afterTax.Text()},
                panel.lines};
    }

    SalaryShown Forward(Cents salary)
    {
        const auto panel = NewPanel();
        panel->income.SetText(Typed(salary));
        panel->Actions().Calculate();
        EXPECT_EQ(panel->incomeMessage.text + panel->safeMessage.text, "") << "pre-tax " << Typed(salary);
        return ShownBy(*panel);
    }

    // Types `shown` into the tax or after-tax field and presses that reverse.
    // Empty when the panel refuses the text it put there itself.
    std::optional<SalaryShown> Reverse(bool fromTax, const std::string& shown)
    {
        const auto panel = NewPanel();
        if (fromTax) {
            panel->tax.SetText(shown);
            panel->Actions().ReverseFromTax();
        } else {
            panel->afterTax.SetText(shown);
            panel->Actions().ReverseFromAfterTax();
        }
        for (const test::FakeLabel* message :
             {&panel->incomeMessage, &panel->safeMessage, &panel->taxMessage, &panel->afterTaxMessage}) {
            if (!message->text.empty())
                return std::nullopt;
        }
        return ShownBy(*panel);
    }

    // What must hold for one salary, for the tax text and for the after-tax
    // text T that it shows (when T is not negative):
    // - the reverse from T, followed by the forward pass, shows T again;
    // - where T belongs to this salary alone (the cent below and the cent above
    //   show other texts), the pre-tax field shows this very salary again;
    // - otherwise the pre-tax salary found shows T as well. Both texts rise with
    //   the salary (checked here from cent to cent), so every salary between the
    //   two shows T: the reverse lands in the same run of equal texts.
    void Check(Cents salary, Mismatches& mismatches)
    {
        const SalaryShown here = Forward(salary);
        const SalaryShown above = Forward(salary + 1);
        const std::optional<SalaryShown> below =
            salary > 0 ? std::optional<SalaryShown>(Forward(salary - 1)) : std::nullopt;
        mismatches.CheckLines(here.lines, "pre-tax " + here.preTax + ": ");
        for (bool fromTax : {true, false}) {
            auto textOf = [fromTax](const SalaryShown& s) {
                return fromTax ? s.texts.Tax : s.texts.AfterTax;
            };
            const std::string shown = textOf(here);
            const bool alone = textOf(above) != shown && (!below || textOf(*below) != shown);
            const std::string story =
                std::string(fromTax ? "tax " : "after-tax ") + shown + " of pre-tax " + here.preTax + ": ";
            if (!ParseNumber(shown)) {
                mismatches.Add(story + "the text shown is no number with this separator");
                continue;
            }
            if (!(ValueOf(textOf(above)) >= ValueOf(shown))) {
                mismatches.Add(story + "falls to " + textOf(above) + " a cent higher");
                continue;
            }
            // Insurance above the salary leaves a negative after-tax salary,
            // which no entry field takes: there is no way back to try.
            if (ValueOf(shown) < 0)
                continue;
            const std::optional<SalaryShown> back = Reverse(fromTax, shown);
            if (back)
                mismatches.CheckLines(back->lines, story + "the reverse shows ");
            if (!back)
                mismatches.Add(story + "the reverse refuses the text shown");
            else if (textOf(*back) != shown)
                mismatches.Add(story + "comes back as " + textOf(*back) + " from pre-tax " + back->preTax);
            else if (alone && back->preTax != here.preTax)
                mismatches.Add(story + "belongs to this salary alone, the reverse finds " + back->preTax);
        }
    }
};

TEST_P(SalarySweep, ReversesGiveBackTheSalaryOrOneShowingTheSameAmount)
{
    SeparatorScope separator(GetParam().separator);
    const Cents point = static_cast<Cents>(ValueOf(GetParam().point)) * 100;
    const Cents base = point + GetParam().safe;
    std::vector<Cents> centres = {base};  // taxable income 0
    for (const TTaxRow& row : IncomeSteps) {
        if (row.Bound > 0)
            centres.push_back(base + static_cast<Cents>(row.Bound) * 100);
    }
    const std::vector<Cents> salaries = SweepPoints(centres);
    Mismatches mismatches;
    for (Cents salary : salaries)
        Check(salary, mismatches);
    EXPECT_EQ(mismatches.Count(), 0) << "of " << salaries.size() << " salaries";
    Report(std::string("salaries, ") + GetParam().name, salaries.size(), mismatches.Count());
}

INSTANTIATE_TEST_SUITE_P(ThresholdsAndInsurance, SalarySweep,
                         ::testing::Values(SalaryRow{"NoInsurance", "3500", 0, "."},
                                           SalaryRow{"OneCentInsurance", "3500", 1, "."},
                                           SalaryRow{"FloatingRemainderInsurance", "3500", 10030, "."},
                                           SalaryRow{"CentsInsurance", "3500", 100025, "."},
                                           SalaryRow{"LargeInsurance", "3500", 1234567, "."},
                                           SalaryRow{"HigherThresholdNoInsurance", "4800", 0, "."},
                                           SalaryRow{"HigherThresholdThirds", "4800", 333333, "."},
                                           SalaryRow{"HigherThresholdLargeInsurance", "4800", 9876543, "."},
                                           SalaryRow{"CommaSeparator", "3500", 100025, ","},
                                           SalaryRow{"CommaSeparatorHigherThreshold", "4800", 0, ","}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Year-end bonus --------------------------------------------------------

struct BonusShown {
    std::string bonus;
    TBonusTexts texts;
    std::array<std::string, 2> lines;
};

BonusShown ShownBy(const FakeBonusPanel& panel)
{
    return {panel.income.Text(),
            {panel.average, panel.rate, panel.deduct, panel.tax.Text(), panel.afterTax.Text()},
            panel.lines};
}

BonusShown CalculateBonus(const std::string& bonusText)
{
    FakeBonusPanel panel;
    panel.Record(false);
    panel.income.SetText(bonusText);
    EXPECT_TRUE(panel.Actions().Calculate()) << "bonus " << bonusText;
    return ShownBy(panel);
}

std::optional<BonusShown> ReverseBonus(const std::string& afterTaxText)
{
    FakeBonusPanel panel;
    panel.Record(false);
    panel.afterTax.SetText(afterTaxText);
    if (!panel.Actions().Reverse())
        return std::nullopt;
    return ShownBy(panel);
}

// The after-tax bonus at each bound of the monthly table, from both rows that
// meet there: the top of the lower row and the start of the upper one, where
// the after-tax amount drops and two rows reach the same amounts.
std::vector<Cents> BonusAfterTaxBounds()
{
    std::vector<Cents> centres;
    for (std::size_t row = 0; row + 1 < IncomeSteps.size(); ++row) {
        const double bonus = IncomeSteps[row].Bound * 12;
        for (const TTaxStep& step : {IncomeSteps[row].Step, IncomeSteps[row + 1].Step})
            centres.push_back(std::llround((bonus - (bonus * step.Rate - step.Deduct)) * 100));
    }
    return centres;
}

class BonusSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(BonusSweep, EveryAfterTaxAmountComesBackToTheCent)
{
    SeparatorScope separator(GetParam());
    const std::vector<Cents> amounts = SweepPoints(BonusAfterTaxBounds());
    Mismatches mismatches;
    for (Cents amount : amounts) {
        const std::string typed = Typed(amount);
        const std::optional<BonusShown> back = ReverseBonus(typed);
        if (back)
            mismatches.CheckLines(back->lines, "after-tax " + typed + ": ");
        if (!back)
            mismatches.Add("after-tax " + typed + ": the reverse finds no bonus");
        else if (back->texts.IncomeTaxed != typed)
            mismatches.Add("after-tax " + typed + " comes back as " + back->texts.IncomeTaxed +
                           " from bonus " + back->bonus);
    }
    EXPECT_EQ(mismatches.Count(), 0) << "of " << amounts.size() << " amounts";
    Report(std::string("after-tax bonuses, separator ") + GetParam(), amounts.size(), mismatches.Count());
}

// From the bonus side: the after-tax text of a bonus reverses to a bonus that
// shows the same text and is never above it by more than a cent, because the
// reverse looks for the smallest bonus (two neighbouring cents can share one
// after-tax text, so the reverse may find the other of the two).
TEST_P(BonusSweep, EveryBonusReversesToTheSmallestShowingItsAfterTaxAmount)
{
    SeparatorScope separator(GetParam());
    std::vector<Cents> bounds;
    for (const TTaxRow& row : IncomeSteps) {
        if (row.Bound > 0)
            bounds.push_back(static_cast<Cents>(row.Bound) * 1200);
    }
    const std::vector<Cents> bonuses = SweepPoints(bounds);
    Mismatches mismatches;
    for (Cents bonus : bonuses) {
        const BonusShown here = CalculateBonus(Typed(bonus));
        mismatches.CheckLines(here.lines, "bonus " + here.bonus + ": ");
        const std::string shown = here.texts.IncomeTaxed;
        const std::optional<BonusShown> back = ReverseBonus(shown);
        const std::string story = "bonus " + here.bonus + " leaves " + shown + ": ";
        if (!back)
            mismatches.Add(story + "the reverse refuses it");
        else if (back->texts.IncomeTaxed != shown)
            mismatches.Add(story + "comes back as " + back->texts.IncomeTaxed);
        else if (ValueOf(back->bonus) > ValueOf(here.bonus) + 0.01 + 1e-9)
            mismatches.Add(story + "the reverse finds the larger bonus " + back->bonus);
    }
    EXPECT_EQ(mismatches.Count(), 0) << "of " << bonuses.size() << " bonuses";
    Report(std::string("bonuses, separator ") + GetParam(), bonuses.size(), mismatches.Count());
}

INSTANTIATE_TEST_SUITE_P(Separators, BonusSweep, ::testing::Values(".", ","), [](const auto& info) {
    return std::string(*info.param == '.' ? "FullStop" : "Comma");
});

// ---- Random amounts: every line true as shown ------------------------------

struct LinesRow {
    const char* name;
    const char* point;
    const char* separator;
    unsigned long long seed;
};

class LinesSweep : public ::testing::TestWithParam<LinesRow> {};

// Random salaries with random insurance (none every third time), and random
// bonuses, up to the largest amount a field takes: every line shown is true.
TEST_P(LinesSweep, EveryLineShownIsTrue)
{
    const LinesRow& row = GetParam();
    SeparatorScope separator(row.separator);
    RandomAmounts random(row.seed);
    FakeSalaryPanel salary(row.point);
    FakeBonusPanel bonus;
    salary.Record(false);
    bonus.Record(false);
    Mismatches mismatches;
    const std::size_t count = RandomCount();
    for (std::size_t i = 0; i < count; ++i) {
        const Cents income = random.Next(MaxAmountCents);
        const Cents safe = i % 3 == 0 ? 0 : std::min(income, random.Next(income));
        salary.income.SetText(Typed(income));
        salary.safe.SetText(Typed(safe));
        salary.Actions().Calculate();
        mismatches.CheckLines(salary.lines, "pre-tax " + Typed(income) + ", insurance " + Typed(safe) + ": ");

        const Cents amount = random.Next(MaxAmountCents);
        bonus.income.SetText(Typed(amount));
        bonus.Actions().Calculate();
        mismatches.CheckLines(bonus.lines, "bonus " + Typed(amount) + ": ");
    }
    EXPECT_EQ(mismatches.Count(), 0) << "of " << count << " salaries and bonuses";
    Report(std::string("random salaries and bonuses, ") + row.name, 2 * count, mismatches.Count());
}

INSTANTIATE_TEST_SUITE_P(ThresholdsAndSeparators, LinesSweep,
                         ::testing::Values(LinesRow{"Threshold3500", "3500", ".", 1},
                                           LinesRow{"Threshold4800", "4800", ".", 2},
                                           LinesRow{"CommaSeparator", "3500", ",", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Renderings across the double range -------------------------------------

// The significant digits of a number text, without sign, separator, exponent
// and the zeros at either end.
std::string SignificantDigits(const std::string& text)
{
    std::string digits;
    for (char c : text.substr(0, text.find_first_of("eE"))) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    const auto first = digits.find_first_not_of('0');
    const auto last = digits.find_last_not_of('0');
    return first == std::string::npos ? "" : digits.substr(first, last - first + 1);
}

// The 15-digit rendering of the lowest, a middle and the highest value of every
// binary exponent of the doubles has the digits that the C library prints for
// the exact value; values whose 16th to 18th digits lie near a half are left
// out, since there the 18-digit form decides and the C library does not.
TEST(RenderingSweep, EveryBinaryExponentShowsFifteenSignificantDigits)
{
    int mismatches = 0, compared = 0;
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        for (double fraction : {1.0, 1.5, 2.0 - 0x1p-52}) {
            const double value = std::ldexp(fraction, exponent);
            if (value == 0 || !std::isfinite(value))
                continue;
            char exact[48], expected[40];
            std::snprintf(exact, sizeof exact, "%.24e", value);
            const std::string tail = std::string(exact + 2).substr(14, 3);
            if (tail == "499" || tail == "500")
                continue;
            std::snprintf(expected, sizeof expected, "%.14e", value);
            const std::string text = FormatGeneral(value);
            ++compared;
            // Read in extended: the rendering of the largest double lies beyond it.
            const long double ratio = *ParseNumber(text) / std::strtold(expected, nullptr) - 1;
            const bool same =
                SignificantDigits(text) == SignificantDigits(expected) && std::fabs(ratio) < 1e-14L;
            if (!same && ++mismatches <= 10)
                ADD_FAILURE() << "2^" << exponent << " * " << fraction << " shows " << text
                              << ", the C library " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << compared;
    EXPECT_GT(compared, 6000);
}

}  // namespace
}  // namespace quorvane
