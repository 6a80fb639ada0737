// SPDX-License-Identifier: GPL-3.0-or-later
// The pay files: what a months file and a payroll batch read, and every
// refusal naming its line and column.
#include "UPayCsv.h"
#include "UPayrollBatch.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(MonthsFile, ReadsRowsInAnyOrderWithOrWithoutHeader)
{
    const TMonthsCsv read = ReadMonthsCsv("month,salary,tax_free,insurance,special,other\r\n"
                                          "3, 12000.5 ,,2000,1000,0\r\n"
                                          "\n"
                                          "1,10000,100,2000,0,50.05\r\n");
    ASSERT_FALSE(read.Problem);
    ASSERT_EQ(read.Months.size(), 2u);
    EXPECT_EQ(read.Months[0].Month, 1);
    EXPECT_EQ(read.Months[0].Pay.TaxFree, 10000);
    EXPECT_EQ(read.Months[0].Pay.Other, 5005);
    EXPECT_EQ(read.Months[1].Month, 3);
    EXPECT_EQ(read.Months[1].Pay.Salary, 1200050);
    EXPECT_EQ(read.Months[1].Pay.TaxFree, 0);
    EXPECT_EQ(read.Months[1].Pay.Special, 100000);
    EXPECT_EQ(read.Lines, (std::vector<int>{4, 2}));
    EXPECT_EQ(ReadMonthsCsv("12,1,0,0,0,0").Months.size(), 1u);
}

struct ProblemCase {
    const char* name;
    const char* text;
    int line;
    const char* field;
    const char* message;
};

const ProblemCase MonthsProblems[] = {
    {"TooManyDecimals", "1,10000.001,0,0,0,0", 1, "salary", "more than two decimals in '10000.001'"},
    {"Negative", "1,1,0,-5,0,0", 1, "insurance", "negative in '-5'"},
    {"TooLarge", "1,1000000000000.01,0,0,0,0", 1, "salary", "above 10^12 yuan in '1000000000000.01'"},
    {"MonthZero", "0,1,0,0,0,0", 1, "month", "not a month 1 to 12: '0'"},
    {"MonthThirteen", "1,1,0,0,0,0\n13,1,0,0,0,0", 2, "month", "not a month 1 to 12: '13'"},
    {"MonthTwice", "2,1,0,0,0,0\n1,1,0,0,0,0\n2,5,0,0,0,0", 3, "month", "month 2 twice (also on line 1)"},
    {"ShortRow", "1,1,0,0", 1, "special", "missing (6 columns expected)"},
    {"LongRow", "1,1,0,0,0,0,0", 1, "other", "followed by more columns (6 columns expected)"},
    {"HeaderNotFirst", "1,1,0,0,0,0\nmonth,salary,tax_free,insurance,special,other", 2, "month",
     "not a month 1 to 12: 'month'"},
    {"ControlShown", "1,\x01,0,0,0,0", 1, "salary",
     "not an amount (digits and at most one full stop) in '?'"},
};

class MonthsFileProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(MonthsFileProblem, NamesLineAndColumnAndReadsNothing)
{
    const ProblemCase& c = GetParam();
    const TMonthsCsv read = ReadMonthsCsv(c.text);
    ASSERT_TRUE(read.Problem);
    EXPECT_EQ(read.Problem->Line, c.line);
    EXPECT_EQ(read.Problem->Field, c.field);
    EXPECT_EQ(read.Problem->Message, c.message);
    EXPECT_TRUE(read.Months.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MonthsFileProblem, ::testing::ValuesIn(MonthsProblems),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PayrollBatch, CumulativePerPersonInTheFilesOrder)
{
    const TBatchResult result = RunPayrollBatch("id,month,salary,tax_free,insurance,special,other\n"
                                                "a,1,10000,0,2000,0,0\n"
                                                "b,7,50000,0,0,0,0\n"
                                                "a,2,10000,0,2000,0,0\n"
                                                "b,8,50000,0,0,0,0\n",
                                                2024, TBasicRule::Standard);
    ASSERT_FALSE(result.Problem);
    // b is hired in July: 45 000 × 10 % − 2 520 = 1 980; then 90 000: 6 480.
    EXPECT_EQ(result.Csv, "id,month,taxable,rate,tax,withheld,after_tax\n"
                          "a,1,3000.00,3,90.00,90.00,7910.00\n"
                          "b,7,45000.00,10,1980.00,1980.00,48020.00\n"
                          "a,2,6000.00,3,180.00,90.00,7910.00\n"
                          "b,8,90000.00,10,6480.00,4500.00,45500.00\n");
}

TEST(PayrollBatch, FirstJobAndLowIncomeRulesApplyToEveryone)
{
    EXPECT_EQ(RunPayrollBatch("a,7,40000,0,0,0,0\n", 2024, TBasicRule::FirstJob).Csv,
              "id,month,taxable,rate,tax,withheld,after_tax\na,7,5000.00,3,150.00,150.00,39850.00\n");
    EXPECT_EQ(RunPayrollBatch("a,1,8000,0,2000,0,0\n", 2024, TBasicRule::LowIncome).Csv,
              "id,month,taxable,rate,tax,withheld,after_tax\na,1,-54000.00,3,0.00,0.00,6000.00\n");
}

// Blanks around the fields take the careful reading; without them the quick
// one reads the usual row. Both must read every row alike.
TEST(PayrollBatch, RowsWithAndWithoutBlanksReadAlike)
{
    const char* rows[] = {
        "a,1,10000,0,2000,0,0",
        "id7,12,0.5,,1.25,0,99",
        "x,10,1000000000000,0,0,0,0",
        "x,11,0001000000000000.00,0,0,0,0",
        "x,9,9999999999999,0,0,0,0",
        "x,01,1,0,0,0,0",
        "x,13,1,0,0,0,0",
        "x,1,1.,0,0,0,0",
        "x,1,.5,0,0,0,0",
        "x,1,1.234,0,0,0,0",
        "x,1,1,0,0,0",
        "x,1,1,0,0,0,0,0",
        "x,1.5,1,0,0,0,0",
        "\"x\",1,1,0,0,0,0",
        ",1,1,0,0,0,0",
    };
    for (const char* row : rows) {
        std::string padded = " ";
        for (const char* c = row; *c != 0; ++c)
            padded += *c == ',' ? std::string(" ,\t") : std::string(1, *c);
        padded += " ";
        TBatchRow quick, careful;
        const std::optional<TCsvProblem> quickProblem = ReadBatchRow(row, 1, quick);
        const std::optional<TCsvProblem> carefulProblem = ReadBatchRow(padded, 1, careful);
        ASSERT_EQ(quickProblem.has_value(), carefulProblem.has_value()) << row;
        if (quickProblem) {
            EXPECT_EQ(quickProblem->Field, carefulProblem->Field) << row;
            EXPECT_EQ(quickProblem->Message, carefulProblem->Message) << row;
            continue;
        }
        EXPECT_EQ(quick.Id, careful.Id) << row;
        EXPECT_EQ(quick.Month, careful.Month) << row;
        for (auto amount : {&TMonthPay::Salary, &TMonthPay::TaxFree, &TMonthPay::Insurance,
                            &TMonthPay::Special, &TMonthPay::Other})
            EXPECT_EQ(quick.Pay.*amount, careful.Pay.*amount) << row;
    }
}

const ProblemCase BatchProblems[] = {
    {"MonthTwice", "a,1,1,0,0,0,0\nb,1,1,0,0,0,0\na,1,2,0,0,0,0", 3, "month", "month 1 of 'a' twice"},
    {"BeforeHire", "a,3,1,0,0,0,0\na,2,1,0,0,0,0", 2, "month",
     "month 2 of 'a' before the hire month 3 (line 1)"},
    {"OutOfOrder", "a,3,1,0,0,0,0\na,5,1,0,0,0,0\na,4,1,0,0,0,0", 3, "month", "month 4 of 'a' after month 5"},
    {"EmptyId", " ,3,1,0,0,0,0", 1, "id", "empty"},
    {"QuotedId", "\"a\",3,1,0,0,0,0", 1, "id", "a double quote in '\"a\"'"},
    {"BadAmount", "a,3,1,0,0,1.234,0", 1, "special", "more than two decimals in '1.234'"},
    {"ShortRow", "a,3", 1, "salary", "missing (7 columns expected)"},
};

class PayrollBatchProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(PayrollBatchProblem, NamesLineAndColumnAndWritesNothing)
{
    const ProblemCase& c = GetParam();
    const TBatchResult result = RunPayrollBatch(c.text, 2024, TBasicRule::Standard);
    ASSERT_TRUE(result.Problem);
    EXPECT_EQ(result.Problem->Line, c.line);
    EXPECT_EQ(result.Problem->Field, c.field);
    EXPECT_EQ(result.Problem->Message, c.message);
    EXPECT_EQ(result.Csv, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, PayrollBatchProblem, ::testing::ValuesIn(BatchProblems),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane
