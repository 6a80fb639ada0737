// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts of the current rules in the windows: written with the regional
// decimal separator (RegionalMoney's text), and read typed with it or with a
// full stop. The cents themselves are FormatMoney's and ParseMoney's.
#pragma once

#include "UMoney.h"

#include <QString>

#include <optional>

namespace quorvane {

// Two decimals and the regional separator.
//   ShownMoney(123450) -> "1234.50"     (with a comma separator: "1234,50")
QString ShownMoney(TMoney cents);

// What ParseMoney reads, with the regional separator allowed for the full
// stop; blanks around the text are ignored.
//   ReadShownMoney(" 9000,5 ") -> 900050 (with a comma separator)
//   ReadShownMoney("1.005") -> nothing     ReadShownMoney("") -> nothing
std::optional<TMoney> ReadShownMoney(const QString& text);

}  // namespace quorvane
