// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPlanCommand.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

#include "UPayCsv.h"
#include "UPayrollBatch.h"
#include "UPlanHelp.h"
#include "UPlanOutput.h"
#include "UYearPlan.h"

namespace quorvane {
namespace {

// clang-format off
constexpr const char* ValueOptions[] = {
    "year", "salary", "insurance", "special", "other", "tax-free", "months", "hire-month", "rule",
    "bonus", "children", "infants", "elderly", "rent", "illness", "pension", "bonus-for",
    "salary-for", "batch",
};
constexpr const char* FlagOptions[] = {"housing-loan", "degree", "certificate", "json", "csv", "help"};
constexpr const char* MonthlyOptions[] = {"salary", "insurance", "special", "other", "tax-free"};
// clang-format on

bool Contains(const char* const* begin, const char* const* end, std::string_view name)
{
    return std::find_if(begin, end, [&](const char* option) { return name == option; }) != end;
}

template <std::size_t N>
bool Contains(const char* const (&names)[N], std::string_view name)
{
    return Contains(names, names + N, name);
}

// A text of the user's in a message: quoted, on one line.
std::string Shown(std::string_view text)
{
    std::string shown(text.substr(0, 60));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return "'" + shown + (text.size() > 60 ? "...'" : "'");
}

// A mistake: the one line the command writes instead of any result.
struct TRefusal {
    std::string Text;
};

class TPlanCommand {
public:
    TPlanCommand(const TFileReader& readFile) : FReadFile(readFile) {}

    // The answer's text, or a refusal.
    std::optional<TRefusal> Run(const std::vector<std::string>& arguments, std::string& answer);

private:
    const TFileReader& FReadFile;
    std::map<std::string, std::string> FOptions;  // without the dashes; "" for a flag
    int FYear = 0;
    TBasicRule FRule = TBasicRule::Standard;

    bool Has(const char* name) const { return FOptions.count(name) != 0; }
    std::optional<TRefusal> Parse(const std::vector<std::string>& arguments);
    std::optional<TRefusal> ReadYearAndRule();
    std::optional<TRefusal> Money(const char* name, TMoney& value) const;
    std::optional<TRefusal> Count(const char* name, int lowest, int highest, int& value) const;
    std::optional<TRefusal> File(const char* name, std::string& text) const;
    std::optional<TRefusal> Batch(std::string& answer) const;
    std::optional<TRefusal> Months(TPlanInput& input) const;
    std::optional<TRefusal> SpecialItems(TMoney& monthly) const;
    std::optional<TRefusal> SettlementDeductions(TMoney& total) const;
    std::optional<TRefusal> Plan(std::string& answer) const;
};

std::optional<TRefusal> TPlanCommand::Parse(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h") {
            FOptions["help"];
            continue;
        }
        if (argument.compare(0, 2, "--") != 0 || argument.size() == 2)
            return TRefusal{"unexpected argument " + Shown(argument)};
        const std::size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const bool takesValue = Contains(ValueOptions, name);
        if (!takesValue && (!Contains(FlagOptions, name) || equals != std::string::npos))
            return TRefusal{"unknown option " + Shown(argument)};
        if (FOptions.count(name) != 0)
            return TRefusal{"--" + name + " given twice"};
        std::string value;
        if (takesValue && equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (takesValue && ++i < arguments.size())
            value = arguments[i];
        else if (takesValue)
            return TRefusal{"--" + name + " needs a value"};
        FOptions[name] = value;
    }
    return std::nullopt;
}

std::optional<TRefusal> TPlanCommand::ReadYearAndRule()
{
    if (!Has("year"))
        return TRefusal{"--year is needed"};
    const std::string& year = FOptions.at("year");
    if (year.empty() || year.size() > 4 ||
        !std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return TRefusal{"--year: not a year " + Shown(year)};
    FYear = std::stoi(year);
    if (FYear < FirstCurrentYear)
        return TRefusal{"--year: the current rules start in 2019, not " + year};
    if (Has("rule")) {
        const std::optional<TBasicRule> rule = RuleFromName(FOptions.at("rule"));
        if (!rule)
            return TRefusal{"--rule: not standard, first-job or low-income: " + Shown(FOptions.at("rule"))};
        FRule = *rule;
    }
    if (!RuleInForce(FRule, FYear))
        return TRefusal{std::string("--rule: ") + RuleName(FRule) + " is not in force in " + year};
    return std::nullopt;
}

std::optional<TRefusal> TPlanCommand::Money(const char* name, TMoney& value) const
{
    const auto found = FOptions.find(name);
    if (found == FOptions.end())
        return std::nullopt;
    const std::optional<TMoney> cents = ParseMoney(found->second);
    if (!cents)
        return TRefusal{std::string("--") + name + ": " + MoneyProblem(found->second) + " in " +
                        Shown(found->second)};
    value = *cents;
    return std::nullopt;
}

std::optional<TRefusal> TPlanCommand::Count(const char* name, int lowest, int highest, int& value) const
{
    const auto found = FOptions.find(name);
    if (found == FOptions.end())
        return std::nullopt;
    const std::string& text = found->second;
    const bool digits = !text.empty() && text.size() <= 2 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(text) < lowest || std::stoi(text) > highest)
        return TRefusal{std::string("--") + name + ": not a whole number " + std::to_string(lowest) + " to " +
                        std::to_string(highest) + ": " + Shown(text)};
    value = std::stoi(text);
    return std::nullopt;
}

std::optional<TRefusal> TPlanCommand::File(const char* name, std::string& text) const
{
    const std::string& path = FOptions.at(name);
    std::optional<std::string> read = FReadFile(path);
    if (!read)
        return TRefusal{std::string("--") + name + ": cannot read " + Shown(path)};
    text = std::move(*read);
    return std::nullopt;
}

std::optional<TRefusal> FileProblem(const std::string& path, const TCsvProblem& problem)
{
    return TRefusal{path + ":" + std::to_string(problem.Line) + ": " + problem.Field + ": " +
                    problem.Message};
}

std::optional<TRefusal> TPlanCommand::Batch(std::string& answer) const
{
    for (const auto& [name, value] : FOptions)
        if (name != "batch" && name != "year" && name != "rule" && name != "csv")
            return TRefusal{"--" + name + " cannot be used with --batch"};
    std::string text;
    if (std::optional<TRefusal> refusal = File("batch", text))
        return refusal;
    TBatchResult result = RunPayrollBatch(text, FYear, FRule);
    if (result.Problem)
        return FileProblem(FOptions.at("batch"), *result.Problem);
    answer = std::move(result.Csv);
    return std::nullopt;
}

std::optional<TRefusal> TPlanCommand::SpecialItems(TMoney& monthly) const
{
    TSpecialItems items;
    if (std::optional<TRefusal> refusal = Count("children", 0, 20, items.Children))
        return refusal;
    if (std::optional<TRefusal> refusal = Count("infants", 0, 20, items.Infants))
        return refusal;
    if (Has("elderly")) {
        if (FOptions.at("elderly") == "only")
            items.ElderlyOnlyChild = true;
        else if (std::optional<TRefusal> refusal = Money("elderly", items.ElderlyShare))
            return refusal;
    }
    if (Has("rent")) {
        const std::string& rent = FOptions.at("rent");
        if (rent != "1500" && rent != "1100" && rent != "800")
            return TRefusal{"--rent: not 1500, 1100 or 800: " + Shown(rent)};
        items.Rent = std::stoi(rent) * 100;
    }
    items.HousingLoan = Has("housing-loan");
    items.Degree = Has("degree");
    const TSpecialReading reading = MonthlySpecial(FYear, items);
    if (!reading.Problem.empty())
        return TRefusal{reading.Problem};
    monthly = reading.Monthly;
    return std::nullopt;
}

std::optional<TRefusal> TPlanCommand::Months(TPlanInput& input) const
{
    if (Has("hire-month")) {
        if (std::optional<TRefusal> refusal = Count("hire-month", 1, 12, input.HireMonth))
            return refusal;
    }
    TMoney special = 0;
    if (std::optional<TRefusal> refusal = SpecialItems(special))
        return refusal;
    if (Has("months")) {
        for (const char* name : MonthlyOptions)
            if (Has(name))
                return TRefusal{std::string("--") + name + " cannot be used with --months"};
        std::string text;
        if (std::optional<TRefusal> refusal = File("months", text))
            return refusal;
        const std::string& path = FOptions.at("months");
        const TMonthsCsv read = ReadMonthsCsv(text);
        if (read.Problem)
            return FileProblem(path, *read.Problem);
        if (read.Months.empty())
            return TRefusal{path + ": no month"};
        input.Months = read.Months;
        for (std::size_t i = 0; i < input.Months.size(); ++i) {
            if (input.Months[i].Month < input.HireMonth)
                return FileProblem(path, {read.Lines[i], "month",
                                          "month " + std::to_string(input.Months[i].Month) +
                                              " before the hire month " + std::to_string(input.HireMonth)});
            input.Months[i].Pay.Special += special;
        }
        return std::nullopt;
    }
    if (!Has("salary") && !Has("salary-for"))
        return TRefusal{"--salary or --months is needed"};
    TMonthPay pay;
    for (auto [name, amount] : {std::pair{"salary", &pay.Salary}, std::pair{"insurance", &pay.Insurance},
                                std::pair{"special", &pay.Special}, std::pair{"other", &pay.Other},
                                std::pair{"tax-free", &pay.TaxFree}})
        if (std::optional<TRefusal> refusal = Money(name, *amount))
            return refusal;
    pay.Special += special;
    for (int month = std::max(input.HireMonth, 1); month <= 12; ++month)
        input.Months.push_back({month, pay});
    return std::nullopt;
}

std::optional<TRefusal> TPlanCommand::SettlementDeductions(TMoney& total) const
{
    TMoney illness = 0, pension = 0;
    if (std::optional<TRefusal> refusal = Money("illness", illness))
        return refusal;
    if (std::optional<TRefusal> refusal = Money("pension", pension))
        return refusal;
    if (Has("pension") && !PensionInForce(FYear))
        return TRefusal{"--pension: the private pension is deductible from 2022"};
    total = IllnessDeduction(illness) + PensionDeduction(pension) +
            (Has("certificate") ? CertificateDeduction : 0);
    return std::nullopt;
}

std::optional<TRefusal> TPlanCommand::Plan(std::string& answer) const
{
    if (Has("json") && Has("csv"))
        return TRefusal{"--json and --csv cannot be used together"};
    TPlanReport report;
    TPlanInput& input = report.Input;
    input.Year = FYear;
    input.Rule = FRule;
    if (std::optional<TRefusal> refusal = Months(input))
        return refusal;
    if (std::optional<TRefusal> refusal = Money("bonus", input.Bonus))
        return refusal;
    if (std::optional<TRefusal> refusal = SettlementDeductions(input.SettlementDeductions))
        return refusal;
    TMoney afterTax = 0, takeHome = 0;
    if (std::optional<TRefusal> refusal = Money("bonus-for", afterTax))
        return refusal;
    if (std::optional<TRefusal> refusal = Money("salary-for", takeHome))
        return refusal;
    if (Has("bonus-for") && !SeparateBonusInForce(FYear))
        return TRefusal{"--bonus-for: a separately taxed bonus ends with 2027"};
    const std::string problem = PlanProblem(input);
    if (!problem.empty())
        return TRefusal{problem};
    report.HireMonth = input.HireMonth > 0 ? input.HireMonth : input.Months.front().Month;
    if ((report.BonusForAsked = Has("bonus-for")))
        report.BonusFor = BonusesFor(afterTax);
    if ((report.SalaryForAsked = Has("salary-for"))) {
        report.SalaryFor = SalaryFor(input, takeHome);
        // Without a salary of its own the plan shows the one found.
        if (!Has("salary") && !Has("months"))
            for (TPaidMonth& month : input.Months)
                month.Pay.Salary = report.SalaryFor.value_or(0);
    }
    report.Result = ComputePlan(input);
    answer = Has("json") ? PlanJson(report) : Has("csv") ? PlanMonthsCsv(report) : PlanTable(report);
    return std::nullopt;
}

std::optional<TRefusal> TPlanCommand::Run(const std::vector<std::string>& arguments, std::string& answer)
{
    if (std::optional<TRefusal> refusal = Parse(arguments))
        return refusal;
    if (Has("help")) {
        answer = PlanHelpText();
        return std::nullopt;
    }
    if (std::optional<TRefusal> refusal = ReadYearAndRule())
        return refusal;
    return Has("batch") ? Batch(answer) : Plan(answer);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return text;
}

int RunPlanCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const TFileReader& readFile)
{
    std::string answer;
    TPlanCommand command(readFile);
    if (const std::optional<TRefusal> refusal = command.Run(arguments, answer)) {
        err << "quorvane plan: " << refusal->Text << " (try 'quorvane plan --help')\n";
        return 2;
    }
    out << answer;
    out.flush();
    return 0;
}

}  // namespace quorvane
