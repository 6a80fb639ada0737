// SPDX-License-Identifier: GPL-3.0-or-later
#include "USalaryActions.h"

#include <optional>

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

// Each amount is stored as soon as it is read, and an action stops at the
// first field that fails: a field after it is neither checked nor rewritten
// nor marked, and its amount in the state stays as it was.
bool TSalaryActions::Calculate()
{
    ClearResults();
    const std::optional<double> income =
        ReadAmount(FFields.Income, FFields.IncomeMessage, TAmountEntry::Required);
    if (!income)
        return false;
    FCalc.FIncome = *income;
    const std::optional<double> safe =
        ReadAmount(FFields.Safe, FFields.SafeMessage, TAmountEntry::EmptyIsZero);
    if (!safe)
        return false;
    FCalc.FSafe = *safe;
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
    const std::optional<double> safe =
        ReadAmount(FFields.Safe, FFields.SafeMessage, TAmountEntry::EmptyIsZero);
    if (!safe)
        return false;
    FCalc.FSafe = *safe;
    const std::optional<double> tax = ReadAmount(FFields.Tax, FFields.TaxMessage, TAmountEntry::Required);
    if (!tax)
        return false;
    FCalc.FTax = *tax;
    FCalc.TakePoint(FView.ChosenPoint());
    return CalculateFrom(FCalc.ReverseFromTax(), FFields.Tax, FFields.TaxMessage);
}

// Here the after-tax field is read first.
bool TSalaryActions::ReverseFromAfterTax()
{
    ClearResults();
    const std::optional<double> afterTax =
        ReadAmount(FFields.AfterTax, FFields.AfterTaxMessage, TAmountEntry::Required);
    if (!afterTax)
        return false;
    FCalc.FAfterTax = *afterTax;
    const std::optional<double> safe =
        ReadAmount(FFields.Safe, FFields.SafeMessage, TAmountEntry::EmptyIsZero);
    if (!safe)
        return false;
    FCalc.FSafe = *safe;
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
