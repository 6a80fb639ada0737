// SPDX-License-Identifier: GPL-3.0-or-later
// The comprehensive-income panel's actions (综合所得, the current rules, the
// year at a glance): which field is read, cleared and written when, and what
// the year computed by ComputePlan shows. No control in sight: the panel
// hands in its fields and labels through TEntryField and TMessageLabel and
// its lists and result texts through TYearPlanView.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "UAmountField.h"
#include "UYearPlan.h"
#include "UYearPlanTexts.h"

namespace quorvane {

// The panel's entry fields, in the order they are read, and the message
// label beside each. All but Income read an empty field as 0 and then show "0".
struct TYearPlanFields {
    TEntryField& Income;  // 税前月薪, the monthly pre-tax salary; required
    TMessageLabel& IncomeMessage;
    TEntryField& Safe;  // 五险一金, the monthly insurance and housing fund
    TMessageLabel& SafeMessage;
    TEntryField& Special;  // 专项附加扣除, the monthly total
    TMessageLabel& SpecialMessage;
    TEntryField& Other;  // 其他扣除, monthly
    TMessageLabel& OtherMessage;
    TEntryField& Bonus;  // 年终奖
    TMessageLabel& BonusMessage;
};

// The years the panel's list offers.
inline constexpr int FirstPanelYear = 2019;
inline constexpr int LastPanelYear = 2027;

// The year the list opens on: today's, within the list.
//   DefaultPanelYear(2025) -> 2025     DefaultPanelYear(2031) -> 2027
int DefaultPanelYear(int calendarYear);

// What the rule list says beside it when the chosen rule is not in force:
//   RuleMessage(2020) -> "2020年不适用此项"
std::string RuleMessage(int year);

// What the panel shows besides its entry fields and their messages.
class TYearPlanView {
public:
    virtual ~TYearPlanView() = default;
    virtual int ChosenYear() const = 0;       // one of the list's years
    virtual int ChosenHireMonth() const = 0;  // 1..12
    virtual TBasicRule ChosenRule() const = 0;
    // Reset's choices: DefaultPanelYear of today, hire month 1, the standard rule.
    virtual void ChooseDefaults() = 0;
    // The message beside the rule list; with a text the list also takes the
    // focus, an empty text blanks it.
    virtual void ShowRuleMessage(const std::string& text) = 0;
    // Every result text and explanation at once.
    virtual void ShowResults(const TYearPlanTexts& texts) = 0;
};

class TYearPlanActions {
public:
    // Both must outlive the actions.
    TYearPlanActions(TYearPlanFields fields, TYearPlanView& view);

    // The messages blanked and ClearedPlanTexts shown; no result any more.
    // The fields, the lists and the month edits stay.
    void ClearResults();

    // Calculate: blank the messages; read Income, Safe, Special, Other, Bonus
    // in this order, each read field rewritten as EntryMoneyText; the year,
    // hire month and rule from the view; the months from the hire month to
    // December alike, the month edits still within them on top; ComputePlan;
    // the texts; Income selected and focused. True when computed.
    //   "10000", "2000", "", "", "36000", 2024, month 1, standard ->
    //   wage tax "1080.00", bonus "1080.00" separate, "3600.00" combined, "无需退补".
    // A refused amount (empty Income, negative, more than two decimals, an
    // exponent, above 10^12) gets InvalidAmountMessage beside its field,
    // which is selected and focused; the fields after it are not read. A
    // rule not in force in the year gets RuleMessage beside the list. Either
    // way the results of the last calculation stay on screen and in Result().
    //   Income "10000", Safe "-1" -> Income shows "10000", Safe marked, false.
    bool Calculate();

    // Every field emptied, the view's defaults, the month edits forgotten,
    // ClearResults, Income focused.
    void Reset();

    // The schedule window's plan with some months' salary, insurance or
    // special deductions changed: each cell that differs from the plan shown
    // becomes that month's own amount, or stops being one when it equals
    // what the fields give every month. Months outside the hire months and
    // every other part of `edited` are ignored. The year is computed again
    // and shown, the fields untouched; later Calculates keep the edits, and
    // apply those of the paid months (a month left out by a later hire month
    // keeps its edit for an earlier one). False, and nothing done, without a
    // result to edit.
    bool ApplyScheduleEdits(const TPlanInput& edited);

    // Whether a result is shown: after a successful Calculate, until
    // ClearResults or Reset. What copying the result asks.
    bool HasResult() const { return FHasResult; }

    // The last plan computed, month edits included, and its result: what the
    // schedule window and the curve are opened on. Unchanged by a refusal.
    const TPlanInput& Input() const { return FInput; }
    const TPlanResult& Result() const { return FResult; }

    // The months whose own amounts are in the plan shown, rising.
    std::vector<int> EditedMonths() const;

private:
    // A month's amounts set in the schedule window; nothing where the
    // month follows the fields.
    struct TMonthEdit {
        std::optional<TMoney> Salary, Insurance, Special;
    };

    void BlankMessages();
    std::optional<TPlanInput> ReadInput();
    void ComputeAndShow();

    TYearPlanFields FFields;
    TYearPlanView& FView;
    TPlanInput FUniform;  // the plan of the fields alone, every month alike
    TPlanInput FInput;    // with the edits
    TPlanResult FResult;
    std::array<TMonthEdit, 12> FEdits;  // by month − 1
    bool FHasResult = false;
};

}  // namespace quorvane
