// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus panel's actions: which field is read, cleared and written
// when, in one place for the panel, its tests, the sweeps, the fuzzers and the
// benchmark. The panel hands in its fields and labels through TEntryField and
// TMessageLabel and its result texts through TBonusView.
#pragma once

#include <array>
#include <string>

#include "UAmountField.h"
#include "UBonusCalc.h"

namespace quorvane {

// The bonus panel's fields and the message labels of the two that are read.
struct TBonusFields {
    TEntryField& Income;  // txtIncome, the bonus
    TMessageLabel& IncomeMessage;
    TEntryField& Tax;       // txtTax, written only
    TEntryField& AfterTax;  // TxtIncomeTaxed, written by Calculate, read by Reverse
    TMessageLabel& AfterTaxMessage;
};

// What the bonus panel shows besides its fields and messages.
class TBonusView {
public:
    virtual ~TBonusView() = default;
    // LblAverage, LblRate and LblDeduct, written in this order.
    virtual void ShowResultLabels(const std::string& average, const std::string& rate,
                                  const std::string& deduct) = 0;
    // lblCalc1 and lblCalc2, in this order; an empty text blanks a line.
    virtual void ShowFormula(const std::array<std::string, 2>& lines) = 0;
    // lblWarn, the one-line dead-zone warning; an empty text blanks it.
    virtual void ShowWarning(const std::string& line) = 0;
};

class TBonusActions {
public:
    // All three must outlive the actions.
    TBonusActions(TBonusCalc& calc, TBonusFields fields, TBonusView& view);

    // Messages, then lines and warning, then the labels at ZeroAmountText / ZeroRateText:
    //   messages "", lines {"", ""}, warning "", labels "0.00", "0.00%", "0.00" ("0,00" ... with a comma).
    void ClearResults();

    // Calculate: clear; read Income (required); stop at a failed reading, which
    // leaves the state as it was; calculate; the three labels, Tax, AfterTax,
    // the lines, the warning of TBonusWarning; Income selected and focused.
    // True when Income was read.
    //   "24000" -> "2000.00", "10 %", "105.00", Tax "2295.00", AfterTax "21705.00", no warning.
    //   "18000.01" -> warning "注意：奖金处于无效区间（18000.00 至 19283.33 之间），..."
    bool Calculate();

    // Reset: Income, Tax, AfterTax cleared, ClearResults, Income focused.
    void Reset();

    // Reverse: nothing is cleared first, so a refused after-tax amount leaves
    // the last results and messages standing beside its message. Reads AfterTax
    // (required); the bonus found goes into Income and Calculate runs. A bonus
    // the bonus field could not hold is refused like an unreadable amount:
    // AfterTax gets back its text as typed, the message, selection and focus.
    // Its warning also names the other bonuses that leave the same amount.
    //   AfterTax "20000" -> Income "22105.56", AfterTax "20000.00".
    //   AfterTax "17460" -> Income "18000", warning "税前 19283.33 元也得到同样的税后收入，..."
    bool Reverse();

private:
    bool CalculateFor(bool afterReverse);
    void ShowResults();

    TBonusCalc& FCalc;
    TBonusFields FFields;
    TBonusView& FView;
};

}  // namespace quorvane
