// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPayrollBatch.h"

#include <unordered_map>

#include "UWithholding.h"

namespace quorvane {
namespace {

struct TPerson {
    TCumulativeWithholding Sums;
    int HireMonth;
    int LastMonth;
    int HireLine;
};

void AppendRow(std::string& out, std::string_view id, const TScheduleMonth& line)
{
    out.append(id);
    out += ',';
    if (line.Month >= 10)
        out += '1';
    out += static_cast<char>('0' + line.Month % 10);
    out += ',';
    AppendMoney(out, line.Taxable);
    out += ',';
    if (line.Rate >= 10)
        out += static_cast<char>('0' + line.Rate / 10);
    out += static_cast<char>('0' + line.Rate % 10);
    out += ',';
    AppendMoney(out, line.Tax);
    out += ',';
    AppendMoney(out, line.Withheld);
    out += ',';
    AppendMoney(out, line.AfterTax);
    out += '\n';
}

std::optional<TCsvProblem> MonthOutOfOrder(const TPerson& person, const TBatchRow& row, int number)
{
    const std::string who = "'" + std::string(row.Id) + "'";
    const std::string month = "month " + std::to_string(row.Month);
    if (row.Month == person.LastMonth)
        return TCsvProblem{number, "month", month + " of " + who + " twice"};
    if (row.Month < person.HireMonth)
        return TCsvProblem{number, "month",
                           month + " of " + who + " before the hire month " +
                               std::to_string(person.HireMonth) + " (line " +
                               std::to_string(person.HireLine) + ")"};
    if (row.Month < person.LastMonth)
        return TCsvProblem{number, "month",
                           month + " of " + who + " after month " + std::to_string(person.LastMonth)};
    return std::nullopt;
}

}  // namespace

TBatchResult RunPayrollBatch(std::string_view text, int year, TBasicRule rule)
{
    TBatchResult result;
    result.Csv.reserve(text.size() + text.size() / 2);
    result.Csv = "id,month,taxable,rate,tax,withheld,after_tax\n";
    std::unordered_map<std::string, TPerson> people;
    TCsvLines lines(text);
    std::string_view line;
    int number = 0;
    TBatchRow row;
    std::string id;
    while (lines.Next(line, number)) {
        if (IsSkipped(line, number, BatchCsvHeader))
            continue;
        result.Problem = ReadBatchRow(line, number, row);
        if (result.Problem)
            break;
        id.assign(row.Id);
        auto found = people.find(id);
        if (found == people.end()) {
            found =
                people
                    .emplace(id, TPerson{TCumulativeWithholding(rule, year, row.Month), row.Month, 0, number})
                    .first;
        } else if ((result.Problem = MonthOutOfOrder(found->second, row, number))) {
            break;
        }
        TPerson& person = found->second;
        person.LastMonth = row.Month;
        AppendRow(result.Csv, row.Id, person.Sums.Pay(row.Month, row.Pay));
    }
    if (result.Problem)
        result.Csv.clear();
    return result;
}

}  // namespace quorvane
