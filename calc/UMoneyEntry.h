// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts of the current rules in the panels' entry fields and result texts:
// whole cents read exactly by ParseMoney and written by FormatMoney, with the
// regional decimal separator in place of the full stop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "UMoney.h"
#include "UAmountField.h"

namespace quorvane {

// An entry text as cents: blanks and control characters around it ignored,
// the regional separator where ParseMoney wants the full stop. A full stop is
// refused where the separator is another character, as the salary and bonus
// panels refuse it.
//   ParseEntryMoney(" 10000.50 ") -> 1000050     ParseEntryMoney("7,5") -> 750 (with ",")
//   ParseEntryMoney("7.5") -> nothing (with ",")  ParseEntryMoney("1e3"), ("-1"), ("") -> nothing
std::optional<TMoney> ParseEntryMoney(std::string_view text);

// How a field shows an amount it has read: no trailing zeros, no separator
// for whole yuan.
//   EntryMoneyText(1000050) -> "10000.5"    EntryMoneyText(700) -> "7"    (",": "10000,5")
std::string EntryMoneyText(TMoney cents);

// Two decimals with the regional separator, a minus where negative.
//   RegionalMoney(-12345) -> "-123.45"       (",": "-123,45")
std::string RegionalMoney(TMoney cents);

// Reads one field. On success the field shows EntryMoneyText of the amount;
// an empty field is refused when Required and otherwise reads 0 (showing
// "0"). A refusal puts InvalidAmountMessage beside the field and selects and
// focuses it; nothing else is touched.
std::optional<TMoney> ReadMoneyField(TEntryField& field, TMessageLabel& message, TAmountEntry entry);

}  // namespace quorvane
