// SPDX-License-Identifier: GPL-3.0-or-later
// The seven-bracket monthly tax table, keyed three ways, and its one lookup rule.
#pragma once

#include <array>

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

extern const TTaxTable IncomeSteps;    // keyed by the monthly taxable income
extern const TTaxTable TaxSteps;       // keyed by a monthly tax amount
extern const TTaxTable AfterTaxSteps;  // keyed by the after-tax amount above the threshold

// Index (0..6) of the first row whose bound is >= key; keys above the sixth
// bound take row 6. The key is compared exactly: 1500.000001 is already row 1.
int GetTaxRow(const TTaxTable& table, double key);

//   GetTaxStep(IncomeSteps, 1500)    -> {0.03, 0}
//   GetTaxStep(IncomeSteps, 1500.01) -> {0.10, 105}
TTaxStep GetTaxStep(const TTaxTable& table, double key);

}  // namespace quorvane
