// SPDX-License-Identifier: GPL-3.0-or-later
#include "USalaryCalc.h"

#include <cmath>

#include "UAmountField.h"
#include "UCents.h"
#include "UConcat.h"
#include "UExtended.h"
#include "UNumberText.h"

namespace quorvane {
namespace {

const char* const UntaxedTail = " (无需缴税) ";

// A reverse result is handed to the pre-tax field, which must be able to read it.
std::optional<std::string> PreTaxText(double income)
{
    if (!std::isfinite(income))
        return std::nullopt;
    std::string text = FormatGeneral(income);
    if (!ParseAmount(text))
        return std::nullopt;
    return text;
}

}  // namespace

void TSalaryCalc::TakePoint(std::string_view pointText)
{
    FPoint = static_cast<double>(ParseNumber(pointText).value_or(0));
}

void TSalaryCalc::GetTaxRate(double taxableIncome)
{
    const TTaxStep step = GetTaxStep(IncomeSteps, taxableIncome);
    FRate = step.Rate;
    FDeduct = step.Deduct;
}

// In whole cents, so that each result is the exact decimal figure of the
// amounts read and the lines that explain it add up as shown (in doubles a
// tax of 2140.365 showed 2140.36 beside an after-tax salary of 13941.09).
void TSalaryCalc::Calculate()
{
    const TCents income = ToCents(FIncome), safe = ToCents(FSafe);
    const TCents taxable = income - safe - ToCents(FPoint);
    FTaxableIncome = CentsToAmount(taxable);
    if (!IsTaxed())
        return;
    // The double of a whole-cent amount lies on the same side of a whole-yuan
    // bound as the amount itself, so the lookup compares exactly.
    GetTaxRate(FTaxableIncome);
    const TCents tax = TaxCents(taxable, FRate, FDeduct);
    FTax = CentsToAmount(tax);
    FAfterTax = CentsToAmount(income - safe - tax);
}

TSalaryTexts TSalaryCalc::ResultTexts() const
{
    if (!IsTaxed()) {
        const double afterTax = CentsToAmount(ToCents(FIncome) - ToCents(FSafe));
        // The zeros of no tax due carry the regional separator like every other
        // amount: the tax field's text is read back by the reverse from a tax,
        // which refuses "0.00" where the separator is a comma.
        const std::string zero = ZeroAmountText();
        return {zero, ZeroRateText(), zero, zero, FormatAmount(afterTax)};
    }
    return {FormatAmount(FTaxableIncome), FormatRate(FRate), FormatAmount(FDeduct), FormatAmount(FTax),
            FormatAmount(FAfterTax)};
}

std::array<std::string, 3> TSalaryCalc::FormulaLines() const
{
    const std::string income = FormatAmount(FIncome);
    const std::string point = FormatGeneral(FPoint);
    const std::string taxable = FormatAmount(FTaxableIncome);
    if (!IsTaxed()) {
        // The untaxed line shows the insurance with two decimals, the taxed ones without.
        return {Concat({"= ", income, MinusPiece, FormatAmount(FSafe), MinusPiece, point, " = ", taxable,
                        UntaxedTail}),
                "", ""};
    }
    const std::string safe = FormatGeneral(FSafe);
    const std::string tax = FormatAmount(FTax);
    return {
        Concat({"= ", income, MinusPiece, safe, MinusPiece, point, " = ", taxable}),
        Concat({"= ", taxable, " * ", FormatRate(FRate), MinusPiece, FormatGeneral(FDeduct), " = ", tax}),
        Concat({"= ", income, MinusPiece, safe, MinusPiece, tax, " = ", FormatAmount(FAfterTax)}),
    };
}

std::optional<std::string> TSalaryCalc::TakeReverse(TTaxStep step, double taxableIncome, double income)
{
    std::optional<std::string> text = PreTaxText(income);
    if (!text)
        return std::nullopt;  // nothing changes when the field could not hold it
    FRate = step.Rate;
    FDeduct = step.Deduct;
    FTaxableIncome = taxableIncome;
    FIncome = income;
    return text;
}

std::optional<std::string> TSalaryCalc::ReverseFromTax()
{
    const TTaxStep step = GetTaxStep(TaxSteps, FTax);
    const double taxableIncome = static_cast<double>((static_cast<Extended>(FTax) + step.Deduct) / step.Rate);
    const double income = static_cast<double>(static_cast<Extended>(taxableIncome) + FPoint + FSafe);
    return TakeReverse(step, taxableIncome, income);
}

std::optional<std::string> TSalaryCalc::ReverseFromAfterTax()
{
    if (!(FAfterTax > FPoint)) {
        const double income = static_cast<double>(static_cast<Extended>(FAfterTax) + FSafe);
        std::optional<std::string> text = PreTaxText(income);
        if (text)
            FIncome = income;
        return text;
    }
    const double aboveThreshold = static_cast<double>(static_cast<Extended>(FAfterTax) - FPoint);
    const TTaxStep step = GetTaxStep(AfterTaxSteps, aboveThreshold);
    const double taxableIncome = static_cast<double>((static_cast<Extended>(aboveThreshold) - step.Deduct) /
                                                     (static_cast<Extended>(1) - step.Rate));
    const double income = static_cast<double>(static_cast<Extended>(taxableIncome) + FSafe + FPoint);
    return TakeReverse(step, taxableIncome, income);
}

}  // namespace quorvane
