// SPDX-License-Identifier: GPL-3.0-or-later
#include "USalaryActions.h"

#include "UNumberText.h"

namespace quorvane {

TSalaryActions::TSalaryActions(TSalaryCalc& calc, TSalaryFields fields, TSalaryView& view)
    : FCalc(calc), FFields(fields), FView(view)
{}

// The labels' texts are those of a calculation without tax due, separator
// included, so that a label reads the same after clearing as after such a
// calculation.
void TSalaryActions::ClearResults()
{
    for (TMessageLabel* message :
         {&FFields.IncomeMessage, &FFields.SafeMessage, &FFields.TaxMessage, &FFields.AfterTaxMessage})
        message->SetText("");
    FView.ShowFormula({"", "", ""});
    FView.ShowResultLabels(ZeroAmountText(), ZeroRateText(), ZeroAmountText());
}

bool TSalaryActions::Calculate()
{
    ClearResults();
    int errorFlag = 0;
    ReadAmount(FFields.Income, FFields.IncomeMessage, errorFlag, FCalc.FIncome, -1);
    ReadAmount(FFields.Safe, FFields.SafeMessage, errorFlag, FCalc.FSafe, 0);
    if (errorFlag > 0)
        return false;
    FCalc.TakePoint(FView.ChosenPoint());
    FCalc.Calculate();
    ShowResults();
    FView.ShowFormula(FCalc.FormulaLines());
    if (!FCalc.IsTaxed())
        return false;  // the focus stays where it was
    // Ready for the next salary to be typed over this one.
    FFields.Income.SelectAll();
    FFields.Income.SetFocus();
    return true;
}

void TSalaryActions::Reset()
{
    FFields.Income.Clear();
    FFields.Safe.Clear();
    FView.ChooseFirstPoint();
    FFields.Tax.Clear();
    FFields.AfterTax.Clear();
    ClearResults();
    FFields.Income.SetFocus();
}

// The insurance is read first, so a bad insurance text is reported even when
// the tax field is empty too.
bool TSalaryActions::ReverseFromTax()
{
    ClearResults();
    int errorFlag = 0;
    ReadAmount(FFields.Safe, FFields.SafeMessage, errorFlag, FCalc.FSafe, 0);
    ReadAmount(FFields.Tax, FFields.TaxMessage, errorFlag, FCalc.FTax, -1);
    if (errorFlag > 0)
        return false;
    FCalc.TakePoint(FView.ChosenPoint());
    return CalculateFrom(FCalc.ReverseFromTax(), FFields.Tax, FFields.TaxMessage);
}

// Here the after-tax field is read first.
bool TSalaryActions::ReverseFromAfterTax()
{
    ClearResults();
    int errorFlag = 0;
    ReadAmount(FFields.AfterTax, FFields.AfterTaxMessage, errorFlag, FCalc.FAfterTax, -1);
    ReadAmount(FFields.Safe, FFields.SafeMessage, errorFlag, FCalc.FSafe, 0);
    if (errorFlag > 0)
        return false;
    FCalc.TakePoint(FView.ChosenPoint());
    return CalculateFrom(FCalc.ReverseFromAfterTax(), FFields.AfterTax, FFields.AfterTaxMessage);
}

// A reverse calculation never shows results of its own: the pre-tax salary it
// found is calculated forward like a typed one, which rounds it to cents and
// overwrites the reverse's input with the forward result. A salary too large
// for any field (no text) is reported on the input like any unreadable amount.
bool TSalaryActions::CalculateFrom(const std::optional<std::string>& preTaxText, TEntryField& input,
                                   TMessageLabel& message)
{
    if (!preTaxText) {
        message.SetText(InvalidAmountMessage);
        input.SelectAll();
        input.SetFocus();
        return false;
    }
    FFields.Income.SetText(*preTaxText);
    return Calculate();
}

void TSalaryActions::ShowResults()
{
    const TSalaryTexts texts = FCalc.ResultTexts();
    FView.ShowResultLabels(texts.TaxableIncome, texts.Rate, texts.Deduct);
    FFields.Tax.SetText(texts.Tax);
    FFields.AfterTax.SetText(texts.AfterTax);
}

}  // namespace quorvane
