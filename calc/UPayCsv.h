// SPDX-License-Identifier: GPL-3.0-or-later
// The pay files of the current-rules calculator, comma-separated text:
//   months: month,salary,tax_free,insurance,special,other      one row per month paid
//   batch:  id,month,salary,tax_free,insurance,special,other   rows of many people
// A first line naming exactly these columns is a header and skipped; empty
// lines are skipped; a line may end in CR LF; blanks around a field are
// ignored. A month is 1 to 12 in digits, an amount is read by ParseMoney and
// an empty amount is 0. An id is any text without a comma or a double quote.
// Every refusal names the line (from 1) and the column.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UWithholding.h"

namespace quorvane {

struct TCsvProblem {
    int Line = 0;
    std::string Field;    // the column's name
    std::string Message;  // e.g. "more than two decimals in '12.345'"
};

struct TMonthsCsv {
    std::vector<TPaidMonth> Months;  // by rising month
    std::vector<int> Lines;          // the line of each month
    std::optional<TCsvProblem> Problem;
};

// Every row, or the first problem (a month given twice among them).
//   "month,salary,tax_free,insurance,special,other\n1,10000,0,2000,0,0\n"
//     -> month 1: salary 1000000, insurance 200000
//   "1,10000.001,0,0,0,0" -> line 1, salary: "more than two decimals in '10000.001'"
TMonthsCsv ReadMonthsCsv(std::string_view text);

struct TBatchRow {
    std::string_view Id;  // inside the line read
    int Month = 0;
    TMonthPay Pay;
};

// Splits a text into lines without their line end, numbering them from 1;
// Next returns false after the last.
class TCsvLines {
public:
    explicit TCsvLines(std::string_view text) : FText(text) {}
    bool Next(std::string_view& line, int& number);

private:
    std::string_view FText;
    std::size_t FAt = 0;
    int FNumber = 0;
};

// The header lines, as written and as skipped.
inline constexpr std::string_view MonthsCsvHeader = "month,salary,tax_free,insurance,special,other";
inline constexpr std::string_view BatchCsvHeader = "id,month,salary,tax_free,insurance,special,other";

// An empty or blank line, or the header as the first line.
bool IsSkipped(std::string_view line, int number, std::string_view header);

// One row of a batch file (not a header, not empty).
//   "e7, 3 ,9000,0,1500,0,0" -> id "e7", month 3, salary 900000, insurance 150000
//   "e7,13,9000,0,0,0,0"     -> month: "not a month 1 to 12: '13'"
std::optional<TCsvProblem> ReadBatchRow(std::string_view line, int number, TBatchRow& row);

}  // namespace quorvane
