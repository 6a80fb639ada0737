// SPDX-License-Identifier: GPL-3.0-or-later
#include "UYearPlanActions.h"

#include <algorithm>

#include "UMoneyEntry.h"

namespace quorvane {
namespace {

// An edited cell: unchanged, it keeps what it had; changed back to what the
// fields give every month, it follows the fields again.
void TakeEdit(std::optional<TMoney>& edit, TMoney edited, TMoney shown, TMoney uniform)
{
    if (edited == shown)
        return;
    edit = edited == uniform ? std::nullopt : std::optional<TMoney>(edited);
}

}  // namespace

int DefaultPanelYear(int calendarYear)
{
    return std::clamp(calendarYear, FirstPanelYear, LastPanelYear);
}

std::string RuleMessage(int year)
{
    return std::to_string(year) + "年不适用此项";
}

TYearPlanActions::TYearPlanActions(TYearPlanFields fields, TYearPlanView& view) : FFields(fields), FView(view)
{}

void TYearPlanActions::BlankMessages()
{
    for (TMessageLabel* message : {&FFields.IncomeMessage, &FFields.SafeMessage, &FFields.SpecialMessage,
                                   &FFields.OtherMessage, &FFields.BonusMessage})
        message->SetText("");
    FView.ShowRuleMessage("");
}

void TYearPlanActions::ClearResults()
{
    BlankMessages();
    FView.ShowResults(ClearedPlanTexts());
    FHasResult = false;
}

bool TYearPlanActions::Calculate()
{
    // Only the messages: a refusal leaves the last results standing.
    BlankMessages();
    std::optional<TPlanInput> input = ReadInput();
    if (!input)
        return false;
    FUniform = std::move(*input);
    ComputeAndShow();
    // Ready for the next salary to be typed over this one.
    FFields.Income.SelectAll();
    FFields.Income.SetFocus();
    return true;
}

void TYearPlanActions::Reset()
{
    for (TEntryField* field :
         {&FFields.Income, &FFields.Safe, &FFields.Special, &FFields.Other, &FFields.Bonus})
        field->Clear();
    FView.ChooseDefaults();
    FEdits = {};
    ClearResults();
    FFields.Income.SetFocus();
}

bool TYearPlanActions::ApplyScheduleEdits(const TPlanInput& edited)
{
    if (!FHasResult)
        return false;
    const TMonthPay& uniform = FUniform.Months.front().Pay;
    for (const TPaidMonth& month : edited.Months) {
        const auto shown = std::find_if(FInput.Months.begin(), FInput.Months.end(),
                                        [&](const TPaidMonth& paid) { return paid.Month == month.Month; });
        if (shown == FInput.Months.end())
            continue;
        TMonthEdit& edit = FEdits[static_cast<std::size_t>(month.Month - 1)];
        TakeEdit(edit.Salary, month.Pay.Salary, shown->Pay.Salary, uniform.Salary);
        TakeEdit(edit.Insurance, month.Pay.Insurance, shown->Pay.Insurance, uniform.Insurance);
        TakeEdit(edit.Special, month.Pay.Special, shown->Pay.Special, uniform.Special);
    }
    ComputeAndShow();
    return true;
}

std::vector<int> TYearPlanActions::EditedMonths() const
{
    std::vector<int> months;
    for (const TPaidMonth& month : FInput.Months) {
        const TMonthEdit& edit = FEdits[static_cast<std::size_t>(month.Month - 1)];
        if (edit.Salary || edit.Insurance || edit.Special)
            months.push_back(month.Month);
    }
    return months;
}

std::optional<TPlanInput> TYearPlanActions::ReadInput()
{
    struct TReading {
        TEntryField& Field;
        TMessageLabel& Message;
        TMoney& Into;
        TAmountEntry Entry;
    };
    TMonthPay pay;
    TPlanInput input;
    const TReading readings[] = {
        {FFields.Income, FFields.IncomeMessage, pay.Salary, TAmountEntry::Required},
        {FFields.Safe, FFields.SafeMessage, pay.Insurance, TAmountEntry::EmptyIsZero},
        {FFields.Special, FFields.SpecialMessage, pay.Special, TAmountEntry::EmptyIsZero},
        {FFields.Other, FFields.OtherMessage, pay.Other, TAmountEntry::EmptyIsZero},
        {FFields.Bonus, FFields.BonusMessage, input.Bonus, TAmountEntry::EmptyIsZero},
    };
    for (const TReading& reading : readings) {
        const std::optional<TMoney> cents = ReadMoneyField(reading.Field, reading.Message, reading.Entry);
        if (!cents)
            return std::nullopt;
        reading.Into = *cents;
    }
    input.Year = FView.ChosenYear();
    input.Rule = FView.ChosenRule();
    input.HireMonth = FView.ChosenHireMonth();
    // Only a view choosing outside its own lists gets here.
    if (input.Year < FirstCurrentYear || input.Year > LastYear || input.HireMonth < 1 || input.HireMonth > 12)
        return std::nullopt;
    if (!RuleInForce(input.Rule, input.Year)) {
        FView.ShowRuleMessage(RuleMessage(input.Year));
        return std::nullopt;
    }
    for (int month = input.HireMonth; month <= 12; ++month)
        input.Months.push_back({month, pay});
    return input;
}

void TYearPlanActions::ComputeAndShow()
{
    FInput = FUniform;
    for (TPaidMonth& month : FInput.Months) {
        const TMonthEdit& edit = FEdits[static_cast<std::size_t>(month.Month - 1)];
        month.Pay.Salary = edit.Salary.value_or(month.Pay.Salary);
        month.Pay.Insurance = edit.Insurance.value_or(month.Pay.Insurance);
        month.Pay.Special = edit.Special.value_or(month.Pay.Special);
    }
    FResult = ComputePlan(FInput);
    FHasResult = true;
    FView.ShowResults(PlanTexts(FInput, FResult, EditedMonths()));
}

}  // namespace quorvane
