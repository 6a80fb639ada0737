// SPDX-License-Identifier: GPL-3.0-or-later
// `quorvane plan` as a user types it: the three kinds of output on cases
// worked by hand, and every refusal as exactly one line, status 2 and no
// output. Files come from a table instead of the disk.
#include "UPlanCommand.h"

#include <map>
#include <sstream>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

const std::map<std::string, std::string> Files = {
    {"months.csv", "month,salary,tax_free,insurance,special,other\n3,10000,0,2000,0,0\n4,10000,0,2000,0,0\n"},
    {"twice.csv", "3,10000,0,2000,0,0\n3,9000,0,2000,0,0\n"},
    {"bad.csv", "3,10000,0,2000,0,0\n4,10000,0,2000,-1,0\n"},
    {"empty.csv", "month,salary,tax_free,insurance,special,other\n"},
    {"batch.csv",
     "id,month,salary,tax_free,insurance,special,other\na,1,10000,0,2000,0,0\nb,12,6000,0,0,0,0\n"},
    {"batch-twice.csv", "a,1,10000,0,2000,0,0\na,1,10000,0,2000,0,0\n"},
};

struct Answer {
    int status;
    std::string out, err;
};

Answer Plan(std::vector<std::string> arguments)
{
    std::ostringstream out, err;
    const int status =
        RunPlanCommand(arguments, out, err, [](const std::string& path) -> std::optional<std::string> {
            const auto found = Files.find(path);
            return found == Files.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    return {status, out.str(), err.str()};
}

// December alone, with a bonus a cent into the first dead zone; worked by hand:
// 10 000 − 2 000 − 5 000 = 3 000 × 3 % = 90; the year's wages leave
// −52 000 taxable, so combined the bonus costs nothing while alone it costs
// 36 000.01 × 10 % − 210 = 3 390.00; 90 + 3 390 come back.
const std::vector<std::string> December = {
    "--year", "2024",    "--salary", "10000",       "--insurance", "2000",         "--hire-month",
    "12",     "--bonus", "36000.01", "--bonus-for", "34920",       "--salary-for", "5000"};

TEST(PlanCommand, JsonOfAWorkedYear)
{
    std::vector<std::string> arguments = December;
    arguments.push_back("--json");
    const Answer answer = Plan(arguments);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "");
    EXPECT_EQ(
        answer.out,
        "{\"year\":2024,\"months\":[{\"month\":12,\"income\":\"10000.00\",\"deduction\":\"5000.00\","
        "\"taxable\":\"3000.00\",\"rate\":3,\"quick\":\"0.00\",\"tax\":\"90.00\",\"withheld\":\"90.00\","
        "\"after_tax\":\"7910.00\"}],\"wage_tax\":\"90.00\",\"annual_taxable\":\"-52000.00\","
        "\"annual_tax\":\"0.00\",\"bonus\":{\"amount\":\"36000.01\",\"separate_in_force\":true,"
        "\"tax_separate\":\"3390.00\",\"total_separate\":\"3390.00\",\"total_combined\":\"0.00\","
        "\"better\":\"combined\",\"dead_zone\":{\"bound\":\"36000.00\",\"end\":\"38566.67\","
        "\"gain\":\"2309.99\"}},\"best_split\":{\"bonus_low\":\"0.00\",\"bonus_high\":\"0.00\","
        "\"total\":\"0.00\"},\"settlement\":{\"tax_due\":\"0.00\",\"prepaid\":\"3480.00\","
        "\"balance\":\"-3480.00\",\"status\":\"refund\"},\"bonus_for\":[\"36000.00\",\"38566.67\"],"
        "\"salary_for\":\"7000.00\"}\n");
}

TEST(PlanCommand, CsvAndTableOfTheSameYear)
{
    std::vector<std::string> arguments = December;
    arguments.push_back("--csv");
    EXPECT_EQ(Plan(arguments).out, "month,income,deduction,taxable,rate,quick,tax,withheld,after_tax\n"
                                   "12,10000.00,5000.00,3000.00,3,0.00,90.00,90.00,7910.00\n");
    const std::string table = Plan(December).out;
    for (const char* line : {"Year 2024, rule standard, hired in month 12\n",
                             "Settlement: tax due 0.00, prepaid 3480.00: refund of 3480.00\n",
                             "Bonus for the after-tax amount: 36000.00 38566.67\n",
                             "Monthly salary for the take-home: 7000.00\n"})
        EXPECT_NE(table.find(line), std::string::npos) << line << table;
}

TEST(PlanCommand, MonthsFileItemsAndSettlementOnlyDeductions)
{
    // March and April from the file, hired in March: 5 000 × 1 then × 2; two
    // children take 4 000 a month: 10 000 − 2 000 − 5 000 − 4 000 < 0.
    const Answer answer = Plan({"--year", "2024", "--months", "months.csv", "--children", "2", "--csv"});
    EXPECT_EQ(answer.out, "month,income,deduction,taxable,rate,quick,tax,withheld,after_tax\n"
                          "3,10000.00,5000.00,-1000.00,3,0.00,0.00,0.00,8000.00\n"
                          "4,20000.00,10000.00,-2000.00,3,0.00,0.00,0.00,8000.00\n");
    const std::string json =
        Plan({"--year", "2024", "--months", "months.csv", "--illness", "20000", "--json"}).out;
    // 20 000 − 60 000 − 4 000 − (20 000 − 15 000)
    EXPECT_NE(json.find("\"annual_taxable\":\"-49000.00\""), std::string::npos) << json;
}

TEST(PlanCommand, AfterTheSeparateBonusEnded)
{
    const std::string json =
        Plan({"--year", "2028", "--salary", "20000", "--hire-month", "12", "--bonus", "1000", "--json"}).out;
    EXPECT_NE(json.find("\"tax_separate\":null,\"total_separate\":null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"better\":\"combined\""), std::string::npos) << json;
    // December withholds on 21 000: 16 000 × 3 % = 480.
    EXPECT_NE(json.find("\"withheld\":\"480.00\""), std::string::npos) << json;
}

TEST(PlanCommand, PayrollBatch)
{
    const Answer answer = Plan({"--year", "2024", "--batch", "batch.csv", "--rule", "first-job"});
    EXPECT_EQ(answer.status, 0);
    // b's first job starts in December: 60 000 of basic deduction already.
    EXPECT_EQ(answer.out, "id,month,taxable,rate,tax,withheld,after_tax\n"
                          "a,1,3000.00,3,90.00,90.00,7910.00\n"
                          "b,12,-54000.00,3,0.00,0.00,6000.00\n");
}

TEST(PlanCommand, Help)
{
    const Answer answer = Plan({"--help"});
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out.rfind("Usage: quorvane plan --year Y", 0), 0u);
    EXPECT_EQ(Plan({"-h"}).out, answer.out);
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* line;
};

const RefusalCase Refusals[] = {
    {"UnknownOption", {"--year", "2024", "--salary", "1", "--bonsu", "5"}, "unknown option '--bonsu'"},
    {"FlagWithValue", {"--year", "2024", "--salary", "1", "--json=yes"}, "unknown option '--json=yes'"},
    {"StrayArgument", {"--year", "2024", "10000"}, "unexpected argument '10000'"},
    {"ControlCharactersShown", {"--year", "2024", "--x\nrm"}, "unknown option '--x?rm'"},
    {"MissingValue", {"--year", "2024", "--salary"}, "--salary needs a value"},
    {"Twice", {"--year", "2024", "--salary", "1", "--salary=2"}, "--salary given twice"},
    {"NoYear", {"--salary", "1"}, "--year is needed"},
    {"BadYear", {"--year", "24a", "--salary", "1"}, "--year: not a year '24a'"},
    {"YearBefore2019",
     {"--year", "2018", "--salary", "1"},
     "--year: the current rules start in 2019, not 2018"},
    {"UnknownRule",
     {"--year", "2024", "--salary", "1", "--rule", "student"},
     "--rule: not standard, first-job or low-income: 'student'"},
    {"LowIncomeIn2020",
     {"--year", "2020", "--salary", "1", "--rule", "low-income"},
     "--rule: low-income is not in force in 2020"},
    {"FirstJobIn2019",
     {"--year", "2019", "--salary", "1", "--rule=first-job"},
     "--rule: first-job is not in force in 2019"},
    {"TooManyDecimals",
     {"--year", "2024", "--salary", "1.005"},
     "--salary: more than two decimals in '1.005'"},
    {"NegativeAmount",
     {"--year", "2024", "--salary", "1", "--insurance", "-5"},
     "--insurance: negative in '-5'"},
    {"TooLarge",
     {"--year", "2024", "--salary", "1", "--bonus", "1000000000000.01"},
     "--bonus: above 10^12 yuan in '1000000000000.01'"},
    {"NotAnAmount",
     {"--year", "2024", "--salary", "1e4"},
     "--salary: not an amount (digits and at most one full stop) in '1e4'"},
    {"NoSalary", {"--year", "2024"}, "--salary or --months is needed"},
    {"HireMonth13",
     {"--year", "2024", "--salary", "1", "--hire-month", "13"},
     "--hire-month: not a whole number 1 to 12: '13'"},
    {"MonthsAndSalary",
     {"--year", "2024", "--months", "months.csv", "--salary", "1"},
     "--salary cannot be used with --months"},
    {"MonthTwice",
     {"--year", "2024", "--months", "twice.csv"},
     "twice.csv:2: month: month 3 twice (also on line 1)"},
    {"BadAmountInFile", {"--year", "2024", "--months", "bad.csv"}, "bad.csv:2: special: negative in '-1'"},
    {"BeforeHireMonth",
     {"--year", "2024", "--months", "months.csv", "--hire-month", "4"},
     "months.csv:2: month: month 3 before the hire month 4"},
    {"NoMonthInFile", {"--year", "2024", "--months", "empty.csv"}, "empty.csv: no month"},
    {"UnreadableFile", {"--year", "2024", "--months", "missing.csv"}, "--months: cannot read 'missing.csv'"},
    {"JsonAndCsv",
     {"--year", "2024", "--salary", "1", "--json", "--csv"},
     "--json and --csv cannot be used together"},
    {"InfantsBefore2022",
     {"--year", "2021", "--salary", "1", "--infants", "1"},
     "--infants: infant care is deductible from 2022"},
    {"ElderlyShareTooLarge",
     {"--year", "2022", "--salary", "1", "--elderly", "1500"},
     "--elderly: a sibling's share is at most 1000.00 in 2022"},
    {"Rent", {"--year", "2024", "--salary", "1", "--rent", "1200"}, "--rent: not 1500, 1100 or 800: '1200'"},
    {"RentAndLoan",
     {"--year", "2024", "--salary", "1", "--rent", "800", "--housing-loan"},
     "--rent: housing rent and housing loan interest are not deductible together"},
    {"PensionBefore2022",
     {"--year", "2021", "--salary", "1", "--pension", "1000"},
     "--pension: the private pension is deductible from 2022"},
    {"BonusForAfter2027",
     {"--year", "2028", "--salary", "1", "--bonus-for", "1000"},
     "--bonus-for: a separately taxed bonus ends with 2027"},
    {"BatchWithSalary",
     {"--year", "2024", "--batch", "batch.csv", "--salary", "1"},
     "--salary cannot be used with --batch"},
    {"BatchMonthTwice",
     {"--year", "2024", "--batch", "batch-twice.csv"},
     "batch-twice.csv:2: month: month 1 of 'a' twice"},
};

class PlanRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PlanRefusal, OneLineStatusTwoAndNoOutput)
{
    const Answer answer = Plan(GetParam().arguments);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err,
              "quorvane plan: " + std::string(GetParam().line) + " (try 'quorvane plan --help')\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanRefusal, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane
