// SPDX-License-Identifier: GPL-3.0-or-later
// The seven-bracket monthly tax table, keyed three ways, and its one lookup
// rule. Only the income table is written out; the tables keyed by a tax and
// by an after-tax amount, the rates in whole percents and the bonus's annual
// bounds are derived from it when the program is compiled, so that one fact
// never stands in two places.
#pragma once

#include <array>
#include <cstddef>

namespace quorvane {

struct TTaxStep {
    double Rate;    // 0.03 means 3 %
    double Deduct;  // the quick deduction in yuan
};

struct TTaxRow {
    double Bound;  // inclusive upper bound; the seventh row's bound is never read
    TTaxStep Step;
};

using TTaxTable = std::array<TTaxRow, 7>;

// Keyed by the monthly taxable income. The rates and quick deductions are the
// same in all three tables; only the bounds differ. The seventh bound is a
// placeholder that GetTaxStep never reads.
inline constexpr TTaxTable IncomeSteps = {{
    {1500, {0.03, 0}},
    {4500, {0.10, 105}},
    {9000, {0.20, 555}},
    {35000, {0.25, 1005}},
    {55000, {0.30, 2755}},
    {80000, {0.35, 5505}},
    {0, {0.45, 13505}},
}};

// The rates in whole percents, row by row: 3, 10, 20, 25, 30, 35, 45.
inline constexpr std::array<int, 7> RatePercents = [] {
    std::array<int, 7> percents{};
    for (std::size_t row = 0; row < percents.size(); ++row)
        percents[row] = static_cast<int>(IncomeSteps[row].Step.Rate * 100 + 0.5);
    return percents;
}();

// The tax at the top of income bracket i, in whole yuan: bound × rate − quick
// deduction, exact in whole percents (45 = 1500 × 3 % − 0).
constexpr double TopTax(std::size_t row)
{
    const long long bound = static_cast<long long>(IncomeSteps[row].Bound);
    return static_cast<double>(bound * RatePercents[row] / 100 -
                               static_cast<long long>(IncomeSteps[row].Step.Deduct));
}

// Keyed by a monthly tax amount: the tax at the top of each income bracket.
inline constexpr TTaxTable TaxSteps = [] {
    TTaxTable table = IncomeSteps;
    for (std::size_t row = 0; row + 1 < table.size(); ++row)
        table[row].Bound = TopTax(row);
    return table;
}();

// Keyed by the after-tax amount above the threshold: what remains of the top
// of each income bracket after its tax (1455 = 1500 − 45).
inline constexpr TTaxTable AfterTaxSteps = [] {
    TTaxTable table = IncomeSteps;
    for (std::size_t row = 0; row + 1 < table.size(); ++row)
        table[row].Bound = IncomeSteps[row].Bound - TopTax(row);
    return table;
}();

// A year-end bonus's bracket ends at twelve monthly bounds: the bounds in
// cents, 1 800 000 (18 000 yuan) first. The seventh is a placeholder.
inline constexpr std::array<long long, 7> BonusBoundsCents = [] {
    std::array<long long, 7> bounds{};
    for (std::size_t row = 0; row < bounds.size(); ++row)
        bounds[row] = static_cast<long long>(IncomeSteps[row].Bound) * 12 * 100;
    return bounds;
}();

// Index (0..6) of the first row whose bound is >= key; keys above the sixth
// bound take row 6. The key is compared exactly: 1500.000001 is already row 1.
int GetTaxRow(const TTaxTable& table, double key);

//   GetTaxStep(IncomeSteps, 1500)    -> {0.03, 0}
//   GetTaxStep(IncomeSteps, 1500.01) -> {0.10, 105}
TTaxStep GetTaxStep(const TTaxTable& table, double key);

// The whole percent of a rate of the table:   RatePercent(0.35) -> 35
int RatePercent(double rate);

}  // namespace quorvane
