// SPDX-License-Identifier: GPL-3.0-or-later
// The salary panel's actions: which field is read, cleared and written when,
// in one place for the panel, its tests, the sweeps, the fuzzers and the
// benchmark. No control in sight: the panel hands in its fields and labels
// through TEntryField and TMessageLabel and its result texts through TSalaryView.
#pragma once

#include <array>
#include <string>

#include "UAmountField.h"
#include "USalaryCalc.h"

namespace quorvane {

// The salary panel's entry fields and the message label beside each.
struct TSalaryFields {
    TEntryField& Income;  // txtIncome, the pre-tax salary
    TMessageLabel& IncomeMessage;
    TEntryField& Safe;  // txtSafe, the social insurance and housing fund
    TMessageLabel& SafeMessage;
    TEntryField& Tax;  // TxtTax
    TMessageLabel& TaxMessage;
    TEntryField& AfterTax;  // TxtAfterTax
    TMessageLabel& AfterTaxMessage;
};

// What the salary panel shows besides its entry fields and messages.
class TSalaryView {
public:
    virtual ~TSalaryView() = default;
    // The threshold chosen in the list, as its text: "3500" or "4800".
    virtual std::string ChosenPoint() const = 0;
    // Back to the list's first threshold.
    virtual void ChooseFirstPoint() = 0;
    // LblTaxableIncome, LblRate and LblDeduct, written in this order.
    virtual void ShowResultLabels(const std::string& taxableIncome, const std::string& rate,
                                  const std::string& deduct) = 0;
    // lblCalc1 .. lblCalc3, written in this order; an empty text blanks a line.
    virtual void ShowFormula(const std::array<std::string, 3>& lines) = 0;
};

// Each action runs on the calculation state `calc` (the panel's own) and
// reports whether the calculation it ended with found tax due: the panel then
// shows its new-version reminder, which is no business of the core.
class TSalaryActions {
public:
    // All three must outlive the actions.
    TSalaryActions(TSalaryCalc& calc, TSalaryFields fields, TSalaryView& view);

    // Messages, then lines, then the labels at ZeroAmountText / ZeroRateText:
    //   messages "", lines {"", "", ""}, labels "0.00", "0.00%", "0.00".
    // The entry fields and the threshold stay.
    void ClearResults();

    // Calculate: clear; read Income (required), then Safe (empty reads 0); stop
    // at a failed reading; take the threshold; calculate; the three labels, Tax,
    // AfterTax, the lines. With tax due, Income is then selected and focused and
    // the result is true; without, the focus stays where it was.
    //   "10000", "1000", "3500" -> "5500.00", "20 %", "555.00", Tax "545.00",
    //   AfterTax "8455.00", true.
    bool Calculate();

    // Reset: Income, Safe cleared, the first threshold, Tax, AfterTax cleared,
    // ClearResults, Income focused. The calculation state is left alone.
    void Reset();

    // From a tax: clear; read Safe first, then Tax (required); take the
    // threshold; the pre-tax text found goes into Income and Calculate runs.
    // A salary no field could hold shows InvalidAmountMessage beside Tax and
    // selects and focuses Tax, which keeps the text its reading wrote.
    //   Tax "545", Safe "1000" -> Income "10000", Tax "545.00", true.
    bool ReverseFromTax();

    // From an after-tax salary: as ReverseFromTax, but AfterTax is read before
    // Safe, and a refusal lands beside AfterTax.
    //   AfterTax "8455", Safe "1000" -> Income "10000", AfterTax "8455.00", true.
    bool ReverseFromAfterTax();

private:
    bool CalculateFrom(const std::optional<std::string>& preTaxText, TEntryField& input,
                       TMessageLabel& message);
    void ShowResults();

    TSalaryCalc& FCalc;
    TSalaryFields FFields;
    TSalaryView& FView;
};

}  // namespace quorvane
