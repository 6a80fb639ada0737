// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus tax: one twelfth of the bonus picks the bracket, and the
// quick deduction is taken once.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "UCents.h"
#include "UTaxSteps.h"

namespace quorvane {

struct TBonusTexts {
    std::string Average, Rate, Deduct, Tax, IncomeTaxed;
};

// The row of IncomeSteps of a bonus: its twelfth compared exactly with the
// monthly bounds.   BonusRow(1800000) -> 0   BonusRow(1800001) -> 1   (18000.01)
int BonusRow(TCents bonus);

// The forward calculation works on the exact cents of the bonus read: the
// bracket by BonusRow, tax = bonus × rate − deduction rounded half up to the
// cent, after tax = bonus − tax; the average is shown rounded half up from
// the exact twelfth. The reverse is an expression in extended precision.
class TBonusCalc {
public:
    double FIncome = 0, FAverage = 0, FRate = 0, FDeduct = 0, FTax = 0, FIncomeTaxed = 0;

    // From FIncome: bonus 24000 -> average 2000, 10 % less 105, tax 2295, after tax 21705;
    // bonus 114599.98 -> 25 % less 1005, 27644.995, tax 27645.00, after tax 86954.98.
    void Calculate();

    TBonusTexts ResultTexts() const;
    // The monthly average as shown:  bonus 0.06 -> "0.01"  (0.005 rounded half up)
    std::string AverageText() const;
    std::array<std::string, 2> FormulaLines() const;  // both empty when FIncome is not above 0

    // The bonus, as two-decimal text for the bonus field, whose forward pass
    // leaves exactly `afterTax` (to the cent): 20000 -> "22105.56", 49000 -> "60556.25".
    // Where several bonuses leave the same amount, the smallest. Empty when the
    // bonus lies beyond what the bonus field takes (MaxAmount: from an after-tax
    // bonus of 550000013505.01 on).
    std::optional<std::string> Reverse(double afterTax) const;
};

}  // namespace quorvane
