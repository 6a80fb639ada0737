// SPDX-License-Identifier: GPL-3.0-or-later
// The comprehensive-income panel and `quorvane plan` on the same inputs: the
// panel's actions are pressed with the fields typed, the command is run with
// the equivalent options and --json, and every figure of its answer must be
// the panel's, in its result and in the texts it shows. Month edits of the
// schedule window become a --months file made here, month by month.
#include "UPlanCommand.h"

#include <sstream>

#include <gtest/gtest.h>

#include "FakePanels.h"
#include "UMoneyEntry.h"

namespace quorvane {
namespace {

using test::FakeField;
using test::FakeYearPlanPanel;

// A month's pay changed in the schedule window; 0 leaves a column alone.
struct MonthEdit {
    int month;
    TMoney salary, insurance, special;
};

struct AgreementRow {
    const char* name;
    int year;
    int hireMonth;
    TBasicRule rule;
    TMoney salary, insurance, special, other, bonus;  // cents
    std::vector<MonthEdit> edits;
};

constexpr TMoney Yuan(TMoney yuan)
{
    return yuan * 100;
}

const AgreementRow Rows[] = {
    {"WorkedYear", 2024, 1, TBasicRule::Standard, Yuan(10000), Yuan(2000), 0, 0, Yuan(36000), {}},
    {"JoinedInJuly", 2024, 7, TBasicRule::Standard, Yuan(10000), 0, 0, 0, 0, {}},
    {"LowIncome", 2024, 1, TBasicRule::LowIncome, Yuan(8000), Yuan(2000), 0, 0, 0, {}},
    {"FirstJobIn2020",
     2020,
     9,
     TBasicRule::FirstJob,
     Yuan(12000),
     Yuan(1000),
     Yuan(2000),
     0,
     Yuan(50000),
     {}},
    {"EveryDeductionAndADeadZone",
     2023,
     1,
     TBasicRule::Standard,
     1500033,
     Yuan(2000),
     Yuan(3000),
     99,
     Yuan(38000),
     {}},
    {"CombinedCostsLess", 2024, 3, TBasicRule::Standard, Yuan(4000), 0, 0, 0, Yuan(30000), {}},
    {"HighPayLargeBonus",
     2022,
     1,
     TBasicRule::Standard,
     Yuan(80000),
     Yuan(8000),
     Yuan(1000),
     0,
     Yuan(1000000),
     {}},
    {"After2027", 2027 + 1, 1, TBasicRule::Standard, Yuan(10000), Yuan(2000), 0, 0, Yuan(36000), {}},
    {"EditedMonths",
     2024,
     1,
     TBasicRule::Standard,
     Yuan(10000),
     Yuan(2000),
     0,
     0,
     Yuan(36000),
     {{7, Yuan(12000), 0, 0}, {8, 0, Yuan(3000), 0}, {12, Yuan(30000), 0, Yuan(1500)}}},
    {"EditedAfterJoiningInMay",
     2021,
     5,
     TBasicRule::LowIncome,
     Yuan(9000),
     Yuan(1000),
     Yuan(1000),
     0,
     Yuan(20000),
     {{5, Yuan(20000), 0, 0}, {11, 0, 0, Yuan(4000)}}},
};

// The months as the row describes them, independently of the panel's own
// bookkeeping of edits, as a --months file.
std::string MonthsCsv(const AgreementRow& row)
{
    std::string csv = "month,salary,tax_free,insurance,special,other\n";
    for (int month = row.hireMonth; month <= 12; ++month) {
        TMoney salary = row.salary, insurance = row.insurance, special = row.special;
        for (const MonthEdit& edit : row.edits) {
            if (edit.month != month)
                continue;
            salary = edit.salary != 0 ? edit.salary : salary;
            insurance = edit.insurance != 0 ? edit.insurance : insurance;
            special = edit.special != 0 ? edit.special : special;
        }
        csv += std::to_string(month) + "," + FormatMoney(salary) + ",0," + FormatMoney(insurance) + "," +
               FormatMoney(special) + "," + FormatMoney(row.other) + "\n";
    }
    return csv;
}

std::vector<std::string> Arguments(const AgreementRow& row)
{
    std::vector<std::string> arguments = {
        "--year", std::to_string(row.year), "--hire-month", std::to_string(row.hireMonth),
        "--rule", RuleName(row.rule),       "--bonus",      FormatMoney(row.bonus),
        "--json"};
    if (!row.edits.empty()) {
        arguments.insert(arguments.end(), {"--months", "months.csv"});
        return arguments;
    }
    for (auto [option, amount] : {std::pair{"--salary", row.salary}, std::pair{"--insurance", row.insurance},
                                  std::pair{"--special", row.special}, std::pair{"--other", row.other}})
        arguments.insert(arguments.end(), {option, FormatMoney(amount)});
    return arguments;
}

// The value of "name" in the JSON text at or after `from`, quotes taken off.
std::string JsonValue(const std::string& json, const std::string& name, std::size_t from = 0)
{
    const std::string key = "\"" + name + "\":";
    const std::size_t at = json.find(key, from);
    if (at == std::string::npos)
        return "<no " + name + ">";
    std::size_t begin = at + key.size();
    std::size_t end = json.find_first_of(",}]", begin);
    if (json[begin] == '"') {
        ++begin;
        end = json.find('"', begin);
    }
    return json.substr(begin, end - begin);
}

// Inside the object named `object`.
std::string JsonValue(const std::string& json, const std::string& object, const std::string& name)
{
    return JsonValue(json, name, json.find("\"" + object + "\":"));
}

std::vector<std::string> JsonMonths(const std::string& json, const std::string& name)
{
    std::vector<std::string> values;
    const std::size_t end = json.find("\"wage_tax\":");
    for (std::size_t at = json.find("\"" + name + "\":"); at < end;
         at = json.find("\"" + name + "\":", at + 1))
        values.push_back(JsonValue(json, name, at));
    return values;
}

class PanelAndPlanCommand : public ::testing::TestWithParam<AgreementRow> {};

TEST_P(PanelAndPlanCommand, ShowTheSameFigures)
{
    const AgreementRow& row = GetParam();
    FakeYearPlanPanel panel;
    panel.year = row.year;
    panel.hireMonth = row.hireMonth;
    panel.rule = row.rule;
    panel.income = FakeField(EntryMoneyText(row.salary));
    panel.safe = FakeField(EntryMoneyText(row.insurance));
    panel.special = FakeField(EntryMoneyText(row.special));
    panel.other = FakeField(EntryMoneyText(row.other));
    panel.bonus = FakeField(EntryMoneyText(row.bonus));
    ASSERT_TRUE(panel.Actions().Calculate());
    if (!row.edits.empty()) {
        TPlanInput edited = panel.Actions().Input();
        for (const MonthEdit& edit : row.edits) {
            TMonthPay& pay = edited.Months[static_cast<std::size_t>(edit.month - row.hireMonth)].Pay;
            pay.Salary = edit.salary != 0 ? edit.salary : pay.Salary;
            pay.Insurance = edit.insurance != 0 ? edit.insurance : pay.Insurance;
            pay.Special = edit.special != 0 ? edit.special : pay.Special;
        }
        ASSERT_TRUE(panel.Actions().ApplyScheduleEdits(edited));
    }

    std::ostringstream out, err;
    const std::string months = MonthsCsv(row);
    ASSERT_EQ(RunPlanCommand(Arguments(row), out, err,
                             [&](const std::string&) -> std::optional<std::string> { return months; }),
              0)
        << err.str();
    const std::string json = out.str();

    const TPlanResult& result = panel.Actions().Result();
    std::vector<std::string> withheld, taxable;
    for (const TScheduleMonth& line : result.Schedule) {
        withheld.push_back(FormatMoney(line.Withheld));
        taxable.push_back(FormatMoney(line.Taxable));
    }
    EXPECT_EQ(JsonMonths(json, "withheld"), withheld);
    EXPECT_EQ(JsonMonths(json, "taxable"), taxable);
    EXPECT_EQ(JsonValue(json, "wage_tax"), FormatMoney(result.WageTax));
    EXPECT_EQ(JsonValue(json, "annual_taxable"), FormatMoney(result.AnnualTaxable));
    EXPECT_EQ(JsonValue(json, "annual_tax"), FormatMoney(result.AnnualTax));
    const TBonusChoice& bonus = result.Bonus;
    EXPECT_EQ(JsonValue(json, "bonus", "tax_separate"),
              bonus.SeparateInForce ? FormatMoney(bonus.TaxSeparate) : "null");
    EXPECT_EQ(JsonValue(json, "bonus", "total_combined"), FormatMoney(bonus.TotalCombined));
    EXPECT_EQ(JsonValue(json, "bonus", "better"), ChoiceName(bonus.Better));
    EXPECT_EQ(JsonValue(json, "best_split", "bonus_low"), FormatMoney(result.BestSplit.BonusLow));
    EXPECT_EQ(JsonValue(json, "best_split", "bonus_high"), FormatMoney(result.BestSplit.BonusHigh));
    EXPECT_EQ(JsonValue(json, "best_split", "total"), FormatMoney(result.BestSplit.Total));
    EXPECT_EQ(JsonValue(json, "settlement", "tax_due"), FormatMoney(result.Settlement.TaxDue));
    EXPECT_EQ(JsonValue(json, "settlement", "prepaid"), FormatMoney(result.Settlement.Prepaid));
    EXPECT_EQ(JsonValue(json, "settlement", "balance"), FormatMoney(result.Settlement.Balance));
    EXPECT_EQ(JsonValue(json, "settlement", "status"), StatusName(result.Settlement.Status));

    // What the panel shows is the command's figures.
    const TYearPlanTexts& texts = panel.texts;
    EXPECT_EQ(texts.WageTax, JsonValue(json, "wage_tax"));
    EXPECT_EQ(texts.FirstMonthTax, JsonMonths(json, "withheld").front());
    EXPECT_EQ(texts.LastMonthTax, JsonMonths(json, "withheld").back());
    if (bonus.SeparateInForce) {
        EXPECT_EQ(texts.BonusSeparate, JsonValue(json, "bonus", "tax_separate"));
    }
    const std::string balance = JsonValue(json, "settlement", "balance");
    if (result.Settlement.Status != TSettlementStatus::None) {
        EXPECT_NE(texts.Settlement.find(balance[0] == '-' ? balance.substr(1) : balance), std::string::npos)
            << texts.Settlement;
    }
    EXPECT_NE(texts.BestSplit.find(JsonValue(json, "best_split", "total") + " 元"), std::string::npos)
        << texts.BestSplit;
}

INSTANTIATE_TEST_SUITE_P(Rows, PanelAndPlanCommand, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane
