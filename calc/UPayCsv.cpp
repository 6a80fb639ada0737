// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPayCsv.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

constexpr std::array<const char*, 5> AmountNames = {"salary", "tax_free", "insurance", "special", "other"};

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Quoted for a message, cut short so that one refusal stays one short line.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t Longest = 40;
    std::string shown(text.substr(0, Longest));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return "'" + shown + (text.size() > Longest ? "...'" : "'");
}

// Splits at commas into exactly `count` trimmed fields; a problem names the
// first missing column or the one too many.
template <std::size_t N>
std::optional<TCsvProblem> Split(std::string_view line, int number, const std::array<const char*, N>& names,
                                 std::array<std::string_view, N>& fields)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = line.find(',', start);
        const bool last = i + 1 == N;
        if (comma == std::string_view::npos && !last)
            return TCsvProblem{number, names[i + 1], "missing (" + std::to_string(N) + " columns expected)"};
        if (comma != std::string_view::npos && last)
            return TCsvProblem{number, names[i],
                               "followed by more columns (" + std::to_string(N) + " columns expected)"};
        fields[i] = Trim(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        start = comma + 1;
    }
    return std::nullopt;
}

// "1" to "12"; nothing else (no blank, no leading zero).
std::optional<int> MonthOf(std::string_view text)
{
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
        return text[0] - '0';
    if (text.size() == 2 && text[0] == '1' && text[1] >= '0' && text[1] <= '2')
        return 10 + (text[1] - '0');
    return std::nullopt;
}

std::optional<TCsvProblem> ReadMonth(std::string_view text, int number, int& month)
{
    const std::optional<int> read = MonthOf(text);
    if (!read)
        return TCsvProblem{number, "month", "not a month 1 to 12: " + Quoted(text)};
    month = *read;
    return std::nullopt;
}

std::optional<TCsvProblem> ReadAmounts(const std::string_view* texts, int number, TMonthPay& pay)
{
    TMoney* amounts[] = {&pay.Salary, &pay.TaxFree, &pay.Insurance, &pay.Special, &pay.Other};
    for (std::size_t i = 0; i < AmountNames.size(); ++i) {
        if (texts[i].empty()) {
            *amounts[i] = 0;
            continue;
        }
        const std::optional<TMoney> cents = ParseMoney(texts[i]);
        if (!cents)
            return TCsvProblem{number, AmountNames[i], MoneyProblem(texts[i]) + " in " + Quoted(texts[i])};
        *amounts[i] = *cents;
    }
    return std::nullopt;
}

// The usual row of a payroll, read in one pass: no blank around a field and
// no quote in the id. False for anything else, which the careful reading
// then accepts or refuses with its reason. The fields are read by the same
// functions (MonthOf, ParseMoney), so both read a row alike.
class TFastRow {
public:
    explicit TFastRow(std::string_view line) : FAt(line.data()), FEnd(line.data() + line.size()) {}

    bool Read(TBatchRow& row)
    {
        std::string_view id;
        if (!Field(id, true) || id.empty() || IsBlank(id.front()) || IsBlank(id.back()) ||
            id.find('"') != std::string_view::npos)
            return false;
        row.Id = id;
        std::string_view month;
        if (!Field(month, true))
            return false;
        const std::optional<int> read = MonthOf(month);
        if (!read)
            return false;
        row.Month = *read;
        return Amount(row.Pay.Salary, true) && Amount(row.Pay.TaxFree, true) &&
               Amount(row.Pay.Insurance, true) && Amount(row.Pay.Special, true) &&
               Amount(row.Pay.Other, false);
    }

private:
    const char* FAt;
    const char* FEnd;

    static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

    // The text up to the next comma, which must follow unless this is the last field.
    bool Field(std::string_view& text, bool commaFollows)
    {
        const char* start = FAt;
        while (FAt != FEnd && *FAt != ',')
            ++FAt;
        text = std::string_view(start, static_cast<std::size_t>(FAt - start));
        if (!commaFollows)
            return FAt == FEnd;
        if (FAt == FEnd)
            return false;
        ++FAt;
        return true;
    }

    bool Amount(TMoney& cents, bool commaFollows)
    {
        std::string_view text;
        if (!Field(text, commaFollows))
            return false;
        if (text.empty()) {
            cents = 0;
            return true;
        }
        const std::optional<TMoney> read = ParseMoney(text);
        cents = read.value_or(0);
        return read.has_value();
    }
};

}  // namespace

bool IsSkipped(std::string_view line, int number, std::string_view header)
{
    const std::string_view trimmed = Trim(line);
    return trimmed.empty() || (number == 1 && trimmed == header);
}

bool TCsvLines::Next(std::string_view& line, int& number)
{
    if (FAt >= FText.size())
        return false;
    const std::size_t end = FText.find('\n', FAt);
    line = FText.substr(FAt, end == std::string_view::npos ? std::string_view::npos : end - FAt);
    FAt = end == std::string_view::npos ? FText.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    number = ++FNumber;
    return true;
}

TMonthsCsv ReadMonthsCsv(std::string_view text)
{
    static constexpr std::array<const char*, 6> Names = {"month",     "salary",  "tax_free",
                                                         "insurance", "special", "other"};
    TMonthsCsv result;
    TCsvLines lines(text);
    std::string_view line;
    int number = 0;
    std::array<int, 13> lineOfMonth{};
    while (lines.Next(line, number)) {
        if (IsSkipped(line, number, MonthsCsvHeader))
            continue;
        std::array<std::string_view, 6> fields;
        TPaidMonth month;
        result.Problem = Split(line, number, Names, fields);
        if (!result.Problem)
            result.Problem = ReadMonth(fields[0], number, month.Month);
        if (!result.Problem)
            result.Problem = ReadAmounts(fields.data() + 1, number, month.Pay);
        if (!result.Problem && lineOfMonth[month.Month] != 0)
            result.Problem = TCsvProblem{number, "month",
                                         "month " + std::to_string(month.Month) + " twice (also on line " +
                                             std::to_string(lineOfMonth[month.Month]) + ")"};
        if (result.Problem) {
            result.Months.clear();
            result.Lines.clear();
            return result;
        }
        lineOfMonth[month.Month] = number;
        result.Months.push_back(month);
    }
    std::sort(result.Months.begin(), result.Months.end(),
              [](const TPaidMonth& a, const TPaidMonth& b) { return a.Month < b.Month; });
    for (const TPaidMonth& month : result.Months)
        result.Lines.push_back(lineOfMonth[month.Month]);
    return result;
}

std::optional<TCsvProblem> ReadBatchRow(std::string_view line, int number, TBatchRow& row)
{
    static constexpr std::array<const char*, 7> Names = {"id",        "month",   "salary", "tax_free",
                                                         "insurance", "special", "other"};
    if (TFastRow(line).Read(row))
        return std::nullopt;
    std::array<std::string_view, 7> fields;
    if (std::optional<TCsvProblem> problem = Split(line, number, Names, fields))
        return problem;
    if (fields[0].empty())
        return TCsvProblem{number, "id", "empty"};
    if (fields[0].find('"') != std::string_view::npos)
        return TCsvProblem{number, "id", "a double quote in " + Quoted(fields[0])};
    row.Id = fields[0];
    if (std::optional<TCsvProblem> problem = ReadMonth(fields[1], number, row.Month))
        return problem;
    return ReadAmounts(fields.data() + 2, number, row.Pay);
}

}  // namespace quorvane
