// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus tax: one twelfth of the bonus picks the bracket, and the
// quick deduction is taken once.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "UTaxSteps.h"

namespace quorvane {

struct TBonusTexts {
    std::string Average, Rate, Deduct, Tax, IncomeTaxed;
};

class TBonusCalc {
public:
    double FIncome = 0, FAverage = 0, FRate = 0, FDeduct = 0, FTax = 0, FIncomeTaxed = 0;

    TTaxStep GetTaxRate(double average) const;       // IncomeSteps
    TTaxStep GetAfterTaxRate(double average) const;  // AfterTaxSteps

    // From FIncome: bonus 24000 -> average 2000, 10 % less 105, tax 2295, after tax 21705.
    void Calculate();

    TBonusTexts ResultTexts() const;
    std::array<std::string, 2> FormulaLines() const;  // both empty when FIncome is not above 0

    // The bonus, as two-decimal text for the bonus field, whose forward pass
    // leaves exactly `afterTax` (to the cent): 20000 -> "22105.56", 49000 -> "60556.25".
    // Where several bonuses leave the same amount, the smallest. Empty when the
    // bonus lies beyond what the bonus field can hold (from about 1.8e308 × 0.55).
    std::optional<std::string> Reverse(double afterTax) const;
};

}  // namespace quorvane
