// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBonusCalc.h"

#include <cmath>

#include "UAmountField.h"
#include "UCents.h"
#include "UConcat.h"
#include "UExtended.h"
#include "UNumberText.h"

namespace quorvane {
namespace {

double MonthlyAverage(double amount)
{
    return static_cast<double>(static_cast<Extended>(amount) / 12);
}

// The bonus that row `step` turns back into `afterTax`, as the field will show it.
std::string BonusText(double afterTax, TTaxStep step)
{
    const double bonus = static_cast<double>((static_cast<Extended>(afterTax) - step.Deduct) /
                                             (static_cast<Extended>(1) - step.Rate));
    return std::isfinite(bonus) ? FormatAmount(bonus) : std::string();
}

}  // namespace

int BonusRow(TCents bonus)
{
    const int last = static_cast<int>(IncomeSteps.size()) - 1;
    for (int row = 0; row < last; ++row) {
        if (bonus <= BonusBoundsCents[row])
            return row;
    }
    return last;
}

// In whole cents, so that the tax is the exact decimal figure rounded half up
// (in doubles 114599.98 × 25 % − 1005 = 27644.995 showed 27644.99) and the
// after-tax bonus is the bonus less the tax shown.
void TBonusCalc::Calculate()
{
    const TCents bonus = ToCents(FIncome);
    FAverage = MonthlyAverage(FIncome);
    const TTaxStep step = IncomeSteps[BonusRow(bonus)].Step;
    FRate = step.Rate;
    FDeduct = step.Deduct;
    const TCents tax = TaxCents(bonus, FRate, FDeduct);
    FTax = CentsToAmount(tax);
    FIncomeTaxed = CentsToAmount(bonus - tax);
}

std::string TBonusCalc::AverageText() const
{
    return FormatAmount(CentsToAmount(DivideHalfUp(ToCents(FIncome), 12)));
}

TBonusTexts TBonusCalc::ResultTexts() const
{
    return {AverageText(), FormatRate(FRate), FormatAmount(FDeduct), FormatAmount(FTax),
            FormatAmount(FIncomeTaxed)};
}

std::array<std::string, 2> TBonusCalc::FormulaLines() const
{
    if (!(FIncome > 0))
        return {"", ""};
    const std::string income = FormatAmount(FIncome);
    return {
        Concat({"= ", income, " /  12  = ", AverageText()}),
        Concat({"= ", income, " * ", FormatRate(FRate), MinusPiece, FormatGeneral(FDeduct), " = ",
                FormatAmount(FTax)}),
    };
}

std::optional<std::string> TBonusCalc::Reverse(double afterTax) const
{
    // The after-tax bonus rises within a bracket and drops at each bound, so the
    // lowest row whose bonus, read back as the field reads it, stays in that
    // same row is the smallest bonus that leaves `afterTax`. Choosing the row by
    // afterTax / 12 against AfterTaxSteps, as for a monthly salary, goes wrong:
    // those bounds assume the quick deduction is taken every month.
    for (int row = 0; row < static_cast<int>(IncomeSteps.size()); ++row) {
        std::string text = BonusText(afterTax, IncomeSteps[row].Step);
        const std::optional<double> bonus = ParseAmount(text);
        if (bonus && BonusRow(ToCents(*bonus)) == row)
            return text;
    }
    // Every amount a field can hold finds its row above: only a bonus beyond
    // the bonus field's reach gets here.
    return std::nullopt;
}

}  // namespace quorvane
