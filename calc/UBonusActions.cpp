// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBonusActions.h"

#include <optional>

#include "UBonusWarning.h"
#include "UNumberText.h"

namespace quorvane {

TBonusActions::TBonusActions(TBonusCalc& calc, TBonusFields fields, TBonusView& view)
    : FCalc(calc), FFields(fields), FView(view)
{}

void TBonusActions::ClearResults()
{
    FFields.IncomeMessage.SetText("");
    FFields.AfterTaxMessage.SetText("");
    FView.ShowFormula({"", ""});
    FView.ShowWarning("");
    FView.ShowResultLabels(ZeroAmountText(), ZeroRateText(), ZeroAmountText());
}

bool TBonusActions::Calculate()
{
    return CalculateFor(false);
}

bool TBonusActions::CalculateFor(bool afterReverse)
{
    ClearResults();
    // A refused bonus leaves FIncome, and so the whole state, as it was.
    const std::optional<double> income =
        ReadAmount(FFields.Income, FFields.IncomeMessage, TAmountEntry::Required);
    if (!income)
        return false;
    FCalc.FIncome = *income;
    FCalc.Calculate();
    ShowResults();
    FView.ShowFormula(FCalc.FormulaLines());
    FView.ShowWarning(TBonusWarning::Line(FCalc.FIncome, afterReverse));
    // The next bonus is typed straight over this one.
    FFields.Income.SelectAll();
    FFields.Income.SetFocus();
    return true;
}

void TBonusActions::Reset()
{
    FFields.Income.Clear();
    FFields.Tax.Clear();
    FFields.AfterTax.Clear();
    ClearResults();
    FFields.Income.SetFocus();
}

bool TBonusActions::Reverse()
{
    const std::string typed = FFields.AfterTax.Text();
    const std::optional<double> afterTax =
        ReadAmount(FFields.AfterTax, FFields.AfterTaxMessage, TAmountEntry::Required);
    if (!afterTax)
        return false;
    const std::optional<std::string> bonus = FCalc.Reverse(*afterTax);
    if (!bonus) {
        // The reading wrote its 15-digit form: the user gets the text typed back.
        FFields.AfterTax.SetText(typed);
        FFields.AfterTaxMessage.SetText(InvalidAmountMessage);
        FFields.AfterTax.SelectAll();
        FFields.AfterTax.SetFocus();
        return false;
    }
    // The bonus goes through Calculate exactly like a typed one.
    FFields.Income.SetText(*bonus);
    return CalculateFor(true);
}

void TBonusActions::ShowResults()
{
    const TBonusTexts texts = FCalc.ResultTexts();
    FView.ShowResultLabels(texts.Average, texts.Rate, texts.Deduct);
    FFields.Tax.SetText(texts.Tax);
    FFields.AfterTax.SetText(texts.IncomeTaxed);
}

}  // namespace quorvane
