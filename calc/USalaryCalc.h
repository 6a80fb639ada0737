// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly salary tax: forward, and back from a tax or an after-tax salary.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "UTaxSteps.h"

namespace quorvane {

struct TSalaryTexts {
    std::string TaxableIncome, Rate, Deduct, Tax, AfterTax;
};

// The salary calculation state and its steps, with no control in sight. The
// forward calculation works on the exact cents of the amounts read: taxable
// income = income − insurance − threshold, tax = taxable × rate − deduction
// rounded half up to the cent, after tax = income − insurance − tax. The
// reverse steps are expressions in extended precision, rounded to double once
// when stored; the forward pass they hand their salary to rounds it to cents.
class TSalaryCalc {
public:
    double FIncome = 0, FSafe = 0, FPoint = 0, FTaxableIncome = 0, FRate = 0, FDeduct = 0, FTax = 0,
           FAfterTax = 0;

    // FPoint from the text of the chosen threshold ("3500" or "4800").
    void TakePoint(std::string_view pointText);

    // FRate and FDeduct of the bracket of a monthly taxable income.
    void GetTaxRate(double taxableIncome);

    // From FIncome, FSafe and FPoint: FTaxableIncome and, when that is above 0,
    // FRate, FDeduct, FTax and FAfterTax. Pre-tax 10000, insurance 1000,
    // threshold 3500 -> taxable 5500, 20 % less 555, tax 545, after tax 8455;
    // pre-tax 16081.46 -> 12581.46 × 25 % − 1005 = 2140.365, tax 2140.37,
    // after tax 13941.09.
    void Calculate();
    bool IsTaxed() const { return FTaxableIncome > 0; }

    TSalaryTexts ResultTexts() const;
    std::array<std::string, 3> FormulaLines() const;

    // The pre-tax text that gives FTax (from FTax, FSafe, FPoint): tax 1 ->
    // "3533.33333333333". Empty, with nothing changed, when the salary found
    // lies beyond what an entry field takes (MaxAmount: a tax from about 4.5e11).
    std::optional<std::string> ReverseFromTax();

    // The pre-tax text that gives FAfterTax: after-tax 5000.01 -> "5050.01111111111".
    // Empty, with nothing changed, from about 5.5e11.
    std::optional<std::string> ReverseFromAfterTax();

private:
    // Stores what a reverse through a table found, if the pre-tax field can hold it.
    std::optional<std::string> TakeReverse(TTaxStep step, double taxableIncome, double income);
};

}  // namespace quorvane
