// SPDX-License-Identifier: GPL-3.0-or-later
// The pay-file readers of the current rules on arbitrary text: a months file
// read and, when the rules allow it, computed as a whole plan; a payroll batch
// run. The first byte picks the year and the basic-deduction rule. A refusal
// must name a line of the text and a column and leave nothing read; what is
// read must come back from its own text, and the plan must add up.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "TextChecks.h"
#include "UPayCsv.h"
#include "UPayrollBatch.h"
#include "UYearPlan.h"

namespace quorvane::fuzz {
namespace {

int LineCount(std::string_view text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

void CheckProblem(const TCsvProblem& problem, std::string_view text)
{
    Require(problem.Line >= 1 && problem.Line <= LineCount(text), "a refusal names a line of the text",
            std::to_string(problem.Line));
    Require(!problem.Field.empty(), "a refusal names a column");
    Require(problem.Message.find('\n') == std::string::npos &&
                problem.Message.find('\r') == std::string::npos,
            "a refusal is one line", problem.Message);
}

void CheckAmount(TMoney amount)
{
    Require(amount >= 0 && amount <= MaxMoney, "an amount read lies in 0..10^12 yuan", FormatMoney(amount));
    Require(ParseMoney(FormatMoney(amount)) == amount, "an amount read comes back from its text",
            FormatMoney(amount));
}

void CheckPlan(const TPlanInput& input)
{
    if (!PlanProblem(input).empty())
        return;
    const TPlanResult result = ComputePlan(input);
    Require(result.Schedule.size() == input.Months.size(), "one schedule line per month");
    TMoney withheld = 0, largestTax = 0;
    for (const TScheduleMonth& line : result.Schedule) {
        Require(line.Withheld >= 0 && line.Tax >= 0, "no negative withholding or tax");
        withheld += line.Withheld;
        largestTax = std::max(largestTax, line.Tax);
    }
    Require(withheld == largestTax, "the months add up to the largest cumulative tax", FormatMoney(withheld));
    Require(result.WageTax == withheld, "the wage tax is what the months withheld");
    const TBestSplit& split = result.BestSplit;
    Require(split.BonusLow <= split.BonusHigh, "the best split is a range");
    Require(split.Total <= std::min(result.Bonus.TotalSeparate, result.Bonus.TotalCombined) + 1 ||
                !result.Bonus.SeparateInForce,
            "the best split costs no more than the bonus as given", FormatMoney(split.Total));
    Require(result.Settlement.TaxDue <= result.Settlement.Prepaid,
            "one employer's withholding never falls short of the year's tax");
}

void FuzzMonths(std::string_view text, int year, TBasicRule rule)
{
    const TMonthsCsv read = ReadMonthsCsv(text);
    if (read.Problem) {
        CheckProblem(*read.Problem, text);
        Require(read.Months.empty() && read.Lines.empty(), "a refused file reads nothing");
        return;
    }
    Require(read.Lines.size() == read.Months.size(), "every month has its line");
    for (std::size_t i = 0; i < read.Months.size(); ++i) {
        const TPaidMonth& month = read.Months[i];
        Require(month.Month >= 1 && month.Month <= 12, "a month is 1 to 12");
        Require(i == 0 || read.Months[i - 1].Month < month.Month, "months rise, none twice");
        for (TMoney amount :
             {month.Pay.Salary, month.Pay.TaxFree, month.Pay.Insurance, month.Pay.Special, month.Pay.Other})
            CheckAmount(amount);
    }
    if (read.Months.empty())
        return;
    TPlanInput input;
    input.Year = year;
    input.Rule = rule;
    input.Months = read.Months;
    input.Bonus = read.Months.front().Pay.Other;
    CheckPlan(input);
}

// A row read as it is and with blanks around every field: the quick reading
// of the usual row and the careful one must agree on what it holds.
void CheckRowsReadAlike(std::string_view text)
{
    TCsvLines lines(text);
    std::string_view line;
    int number = 0;
    while (lines.Next(line, number)) {
        std::string padded = " ";
        for (char c : line)
            padded += c == ',' ? std::string(" , ") : std::string(1, c);
        padded += " ";
        TBatchRow plain, blank;
        const std::optional<TCsvProblem> plainProblem = ReadBatchRow(line, number, plain);
        const std::optional<TCsvProblem> blankProblem = ReadBatchRow(padded, number, blank);
        Require(plainProblem.has_value() == blankProblem.has_value(), "blanks around fields change nothing",
                line);
        if (plainProblem) {
            Require(plainProblem->Field == blankProblem->Field, "blanks change no refusal", line);
            continue;
        }
        Require(plain.Id == blank.Id && plain.Month == blank.Month && plain.Pay.Salary == blank.Pay.Salary &&
                    plain.Pay.TaxFree == blank.Pay.TaxFree && plain.Pay.Insurance == blank.Pay.Insurance &&
                    plain.Pay.Special == blank.Pay.Special && plain.Pay.Other == blank.Pay.Other,
                "blanks around fields read the same row", line);
    }
}

void FuzzBatch(std::string_view text, int year, TBasicRule rule)
{
    CheckRowsReadAlike(text);
    const TBatchResult result = RunPayrollBatch(text, year, rule);
    if (result.Problem) {
        CheckProblem(*result.Problem, text);
        Require(result.Csv.empty(), "a refused batch writes nothing");
        return;
    }
    Require(result.Csv.rfind("id,month,taxable,rate,tax,withheld,after_tax\n", 0) == 0, "the batch's header");
    std::size_t rows = 0;
    std::size_t start = 0;
    while (start < result.Csv.size()) {
        const std::size_t end = result.Csv.find('\n', start);
        Require(end != std::string::npos, "every written line ends");
        const std::string_view line(result.Csv.data() + start, end - start);
        // The id may hold anything but a comma: six commas on every line.
        Require(std::count(line.begin(), line.end(), ',') == 6, "seven columns a line", line);
        start = end + 1;
        ++rows;
    }
    int readable = 0;
    TCsvLines lines(text);
    std::string_view line;
    int number = 0;
    while (lines.Next(line, number))
        readable += IsSkipped(line, number, BatchCsvHeader) ? 0 : 1;
    Require(rows == static_cast<std::size_t>(readable) + 1, "one line written per row read");
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorvane;
    if (size == 0)
        return 0;
    // Bits 0-3: the year from 2019; bits 4-5: the rule; bit 6: a batch.
    const int year = 2019 + (data[0] & 15);
    const TBasicRule rules[] = {TBasicRule::Standard, TBasicRule::FirstJob, TBasicRule::LowIncome,
                                TBasicRule::Standard};
    TBasicRule rule = rules[(data[0] >> 4) & 3];
    if (!RuleInForce(rule, year))
        rule = TBasicRule::Standard;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 64) != 0)
        fuzz::FuzzBatch(text, year, rule);
    else
        fuzz::FuzzMonths(text, year, rule);
    return 0;
}
