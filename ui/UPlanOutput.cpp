// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPlanOutput.h"

#include <algorithm>

namespace quorvane {
namespace {

// Right-aligns text by putting the missing spaces in front: "tax" at width 11 gets eight of them.
// Text as long as the width or longer comes back whole, so a large amount pushes the rest of its
// line to the right instead of losing digits.
std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

// Adds the quotes and escapes nothing, so the text must hold no quote, backslash or control
// character. It is given amounts and the fixed names from ChoiceName and StatusName.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Amounts go out as JSON strings, so a reader gets both decimals exactly and no parser turns them
// into binary floating point: 1000000 cents is "10000.00".
std::string JsonMoney(TMoney cents)
{
    return Quoted(FormatMoney(cents));
}

// Comma-separated "name":value pairs of one JSON object.
class TJsonObject {
public:
    // The value is inserted as it stands and must already be JSON: a number, a quoted text, null,
    // or a finished object or list. Repeated names are not detected. Returning the object itself
    // lets the calls be chained.
    TJsonObject& Add(const char* name, const std::string& value)
    {
        // An empty FText marks the first pair, which brings the opening brace; later pairs bring a
        // comma. Adding year 2024 leaves {"year":2024 with the brace still open.
        FText += (FText.empty() ? "{\"" : ",\"") + std::string(name) + "\":" + value;
        return *this;
    }
    // The closing brace goes on the returned copy only, so FText stays open for further pairs.
    // With no pairs the result is still a valid object.
    std::string Text() const { return FText.empty() ? "{}" : FText + "}"; }

private:
    // Either empty or an object that lacks just its closing brace.
    std::string FText;
};

// Month and rate are bare numbers, the amounts are strings. The keys match the column names of
// PlanMonthsCsv, so a renamed one has to change in both.
std::string JsonMonth(const TScheduleMonth& line)
{
    return TJsonObject()
        .Add("month", std::to_string(line.Month))
        .Add("income", JsonMoney(line.Income))
        .Add("deduction", JsonMoney(line.Deduction))
        .Add("taxable", JsonMoney(line.Taxable))
        .Add("rate", std::to_string(line.Rate))
        .Add("quick", JsonMoney(line.Quick))
        .Add("tax", JsonMoney(line.Tax))
        .Add("withheld", JsonMoney(line.Withheld))
        .Add("after_tax", JsonMoney(line.AfterTax))
        .Text();
}

// Writes the same keys for every plan and puts null where a figure does not apply, so a reader
// need not test whether a key exists.
std::string JsonBonus(const TBonusChoice& bonus)
{
    const bool separate = bonus.SeparateInForce;
    std::string zone = "null";
    if (bonus.DeadZone)
        zone = TJsonObject()
                   .Add("bound", JsonMoney(bonus.DeadZone->Zone.Bound))
                   .Add("end", JsonMoney(bonus.DeadZone->Zone.End))
                   .Add("gain", JsonMoney(bonus.DeadZone->Gain))
                   .Text();
    // Without separate taxation its two figures become null, not "0.00", which would read as a
    // bonus free of tax.
    return TJsonObject()
        .Add("amount", JsonMoney(bonus.Amount))
        .Add("separate_in_force", separate ? "true" : "false")
        .Add("tax_separate", separate ? JsonMoney(bonus.TaxSeparate) : "null")
        .Add("total_separate", separate ? JsonMoney(bonus.TotalSeparate) : "null")
        .Add("total_combined", JsonMoney(bonus.TotalCombined))
        .Add("better", Quoted(ChoiceName(bonus.Better)))
        .Add("dead_zone", zone)
        .Text();
}

// Joins items that are already JSON; an empty vector gives [].
std::string JsonList(const std::vector<std::string>& items)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : ",") + items[i];
    return text + "]";
}

std::string TableLine(const std::vector<std::string>& cells)
{
    // One width per column, in the order of the header cells. A line may have at most nine cells,
    // since a tenth would read past the array. No separator is added: the gaps between columns
    // come from the padding alone.
    static const std::size_t widths[] = {5, 15, 12, 15, 5, 11, 14, 13, 15};
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += Padded(cells[i], widths[i]);
    return line + "\n";
}

std::string SettlementWords(const TSettlement& settlement)
{
    switch (settlement.Status) {
    case TSettlementStatus::Refund:
        // A refund is held as a negative balance, so the sign is turned for the words: -12345
        // reads "refund of 123.45".
        return "refund of " + FormatMoney(-settlement.Balance);
    case TSettlementStatus::Pay:
        return "to pay " + FormatMoney(settlement.Balance);
    case TSettlementStatus::Exempt:
        return FormatMoney(settlement.Balance) + " due, exempt from payment";
    case TSettlementStatus::None:
        break;
    }
    return "nothing to pay or refund";
}

std::string BonusLines(const TPlanReport& report)
{
    const TBonusChoice& bonus = report.Result.Bonus;
    // A zero bonus ends here, before any comparison or dead zone is worded.
    if (bonus.Amount == 0)
        return "No year-end bonus\n";
    std::string text = "Bonus " + FormatMoney(bonus.Amount) + ":";
    if (!bonus.SeparateInForce)
        return text + " combined with the wages, year's tax " + FormatMoney(bonus.TotalCombined) +
               "\n  (a separately taxed bonus ended on 2027-12-31: it is paid and withheld with the last "
               "month)\n";
    text += " separate tax " + FormatMoney(bonus.TaxSeparate) + ", year's tax " +
            FormatMoney(bonus.TotalSeparate) + " separate, " + FormatMoney(bonus.TotalCombined) +
            " combined: ";
    // A tie needs its own words, because "is less" would be false for either choice.
    text += bonus.Better == TBetterChoice::Same ? std::string("the same either way")
                                                : std::string(ChoiceName(bonus.Better)) + " is less";
    text += "\n";
    if (bonus.DeadZone)
        text += "  In a dead zone: " + FormatMoney(bonus.DeadZone->Zone.Bound) + " keeps " +
                FormatMoney(bonus.DeadZone->Gain) + " more after tax (the zone ends at " +
                FormatMoney(bonus.DeadZone->Zone.End) + ")\n";
    return text;
}

}  // namespace

std::string PlanTable(const TPlanReport& report)
{
    const TPlanResult& result = report.Result;
    std::string text = "Year " + std::to_string(report.Input.Year) + ", rule " + RuleName(report.Input.Rule) +
                       ", hired in month " + std::to_string(report.HireMonth) + "\n";
    // The header passes through TableLine like the months below it, which keeps both on the same
    // widths.
    text += TableLine(
        {"month", "income", "deduction", "taxable", "rate", "quick", "tax", "withheld", "after_tax"});
    for (const TScheduleMonth& line : result.Schedule)
        text +=
            TableLine({std::to_string(line.Month), FormatMoney(line.Income), FormatMoney(line.Deduction),
                       FormatMoney(line.Taxable), std::to_string(line.Rate) + "%", FormatMoney(line.Quick),
                       FormatMoney(line.Tax), FormatMoney(line.Withheld), FormatMoney(line.AfterTax)});
    text += "Withheld on the wages: " + FormatMoney(result.WageTax) + "\n";
    text += "Year's taxable wages: " + FormatMoney(result.AnnualTaxable) + ", tax " +
            FormatMoney(result.AnnualTax) + "\n";
    text += BonusLines(report);
    text += "Best split: a bonus of " + FormatMoney(result.BestSplit.BonusLow);
    // The best bonus can be a range with equal tax; when both ends coincide only one amount is
    // printed.
    if (result.BestSplit.BonusHigh != result.BestSplit.BonusLow)
        text += " to " + FormatMoney(result.BestSplit.BonusHigh);
    text += ", year's tax " + FormatMoney(result.BestSplit.Total) + "\n";
    const TSettlement& settlement = result.Settlement;
    text += "Settlement: tax due " + FormatMoney(settlement.TaxDue) + ", prepaid " +
            FormatMoney(settlement.Prepaid) + ": " + SettlementWords(settlement) + "\n";
    // The flag tells a question not asked, which prints nothing, from one without an answer, which
    // prints "none".
    if (report.BonusForAsked) {
        text += "Bonus for the after-tax amount:";
        for (TMoney bonus : report.BonusFor)
            text += " " + FormatMoney(bonus);
        text += report.BonusFor.empty() ? " none up to 10^12 yuan\n" : "\n";
    }
    if (report.SalaryForAsked)
        text += "Monthly salary for the take-home: " +
                (report.SalaryFor ? FormatMoney(*report.SalaryFor) : std::string("none up to 10^12 yuan")) +
                "\n";
    return text;
}

std::string PlanJson(const TPlanReport& report)
{
    const TPlanResult& result = report.Result;
    std::vector<std::string> months;
    for (const TScheduleMonth& line : result.Schedule)
        months.push_back(JsonMonth(line));
    // Kept in a variable because the answers to the reverse questions are appended after the fixed
    // keys.
    TJsonObject plan;
    plan.Add("year", std::to_string(report.Input.Year))
        .Add("months", JsonList(months))
        .Add("wage_tax", JsonMoney(result.WageTax))
        .Add("annual_taxable", JsonMoney(result.AnnualTaxable))
        .Add("annual_tax", JsonMoney(result.AnnualTax))
        .Add("bonus", JsonBonus(result.Bonus))
        .Add("best_split", TJsonObject()
                               .Add("bonus_low", JsonMoney(result.BestSplit.BonusLow))
                               .Add("bonus_high", JsonMoney(result.BestSplit.BonusHigh))
                               .Add("total", JsonMoney(result.BestSplit.Total))
                               .Text())
        .Add("settlement", TJsonObject()
                               .Add("tax_due", JsonMoney(result.Settlement.TaxDue))
                               .Add("prepaid", JsonMoney(result.Settlement.Prepaid))
                               .Add("balance", JsonMoney(result.Settlement.Balance))
                               .Add("status", Quoted(StatusName(result.Settlement.Status)))
                               .Text());
    // The key is left out when the question was not asked; asked without an answer, it holds an
    // empty list.
    if (report.BonusForAsked) {
        std::vector<std::string> bonuses;
        for (TMoney bonus : report.BonusFor)
            bonuses.push_back(JsonMoney(bonus));
        plan.Add("bonus_for", JsonList(bonuses));
    }
    // As with bonus_for, a missing key means not asked, while null means no salary was found.
    if (report.SalaryForAsked)
        plan.Add("salary_for", report.SalaryFor ? JsonMoney(*report.SalaryFor) : "null");
    return plan.Text() + "\n";
}

// Cells are written without quotes, which relies on FormatMoney putting no comma into an amount.
std::string PlanMonthsCsv(const TPlanReport& report)
{
    std::string text = "month,income,deduction,taxable,rate,quick,tax,withheld,after_tax\n";
    for (const TScheduleMonth& line : report.Result.Schedule) {
        text += std::to_string(line.Month);
        // The rate is no amount and stands in the middle of the columns, so the amounts are split
        // into two loops around it. Both lists must follow the header's order.
        for (TMoney amount : {line.Income, line.Deduction, line.Taxable})
            text += "," + FormatMoney(amount);
        // A bare number, without the percent sign PlanTable adds.
        text += "," + std::to_string(line.Rate);
        for (TMoney amount : {line.Quick, line.Tax, line.Withheld, line.AfterTax})
            text += "," + FormatMoney(amount);
        text += "\n";
    }
    return text;
}

}  // namespace quorvane
