// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts of the current rules as the panels read and write them: exact
// cents, the regional separator, blanks ignored, everything else refused.
#include "UMoneyEntry.h"

#include <gtest/gtest.h>

#include "FakeControls.h"

namespace quorvane {
namespace {

using test::FakeField;
using test::FakeLabel;
using test::SeparatorScope;

struct ParseRow {
    const char* name;
    const char* separator;
    const char* text;
    std::optional<TMoney> cents;
};

// clang-format off
const ParseRow ParseRows[] = {
    {"WholeYuan",              ".", "10000",              1000000},
    {"LeadingZeros",           ".", "0007",               700},
    {"OneDecimal",             ".", "10000.5",            1000050},
    {"BlanksAndTabAround",     ".", " \t10000.50 ",       1000050},
    {"Zero",                   ".", "0",                  0},
    {"Largest",                ".", "1000000000000",      MaxMoney},
    {"CentAboveLargest",       ".", "1000000000000.01",   std::nullopt},
    {"ThreeDecimals",          ".", "1.005",              std::nullopt},
    {"Negative",               ".", "-1",                 std::nullopt},
    {"NegativeZero",           ".", "-0",                 std::nullopt},
    {"Exponent",               ".", "1e3",                std::nullopt},
    {"Plus",                   ".", "+5",                 std::nullopt},
    {"InnerBlank",             ".", "10 000",             std::nullopt},
    {"ThousandsComma",         ".", "1,000",              std::nullopt},
    {"Letters",                ".", "abc",                std::nullopt},
    {"Empty",                  ".", "",                   std::nullopt},
    {"OnlyBlanks",             ".", "   ",                std::nullopt},
    {"CommaSeparator",         ",", "10000,5",            1000050},
    {"FullStopWhereComma",     ",", "10000.5",            std::nullopt},
    {"TwoCommas",              ",", "1,0,5",              std::nullopt},
    {"CommaThreeDecimals",     ",", "1,005",              std::nullopt},
    {"MultiByteSeparator",     "\xD9\xAB", "12\xD9\xAB" "34", 1234},
};
// clang-format on

class MoneyEntryParse : public ::testing::TestWithParam<ParseRow> {};

TEST_P(MoneyEntryParse, ReadsExactCentsOrRefuses)
{
    SeparatorScope separator(GetParam().separator);
    EXPECT_EQ(ParseEntryMoney(GetParam().text), GetParam().cents);
}

INSTANTIATE_TEST_SUITE_P(Rows, MoneyEntryParse, ::testing::ValuesIn(ParseRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyEntry, FieldTextHasNoTrailingZerosAndTheSeparator)
{
    EXPECT_EQ(EntryMoneyText(1000050), "10000.5");
    EXPECT_EQ(EntryMoneyText(1000000), "10000");
    EXPECT_EQ(EntryMoneyText(1001), "10.01");
    EXPECT_EQ(EntryMoneyText(0), "0");
    EXPECT_EQ(EntryMoneyText(MaxMoney), "1000000000000");
    SeparatorScope comma(",");
    EXPECT_EQ(EntryMoneyText(1000050), "10000,5");
    EXPECT_EQ(RegionalMoney(-12345), "-123,45");
    EXPECT_EQ(RegionalMoney(0), "0,00");
}

TEST(MoneyEntry, EveryFieldTextReadsBackToItsCents)
{
    for (const char* separator : {".", ","}) {
        SeparatorScope scope(separator);
        for (TMoney cents : {TMoney{0}, TMoney{1}, TMoney{10}, TMoney{99}, TMoney{100}, TMoney{1000050},
                             TMoney{123456789}, MaxMoney - 1, MaxMoney})
            EXPECT_EQ(ParseEntryMoney(EntryMoneyText(cents)), cents) << separator << " " << cents;
    }
}

TEST(MoneyEntry, ReadingAFieldRewritesItOrMarksIt)
{
    using Calls = std::vector<std::string>;
    FakeField read(" 0007.10 ");
    FakeLabel message;
    message.text = "old";
    EXPECT_EQ(ReadMoneyField(read, message, TAmountEntry::Required), 710);
    EXPECT_EQ(read.calls, (Calls{"text 7.1"}));
    EXPECT_EQ(message.text, "old");  // blanking messages is the caller's

    FakeField empty("  ");
    EXPECT_EQ(ReadMoneyField(empty, message, TAmountEntry::EmptyIsZero), 0);
    EXPECT_EQ(empty.calls, (Calls{"text 0"}));

    FakeField required("");
    EXPECT_EQ(ReadMoneyField(required, message, TAmountEntry::Required), std::nullopt);
    EXPECT_EQ(required.calls, (Calls{"select", "focus"}));
    EXPECT_EQ(message.text, InvalidAmountMessage);

    FakeField refused("12.345");
    FakeLabel beside;
    EXPECT_EQ(ReadMoneyField(refused, beside, TAmountEntry::EmptyIsZero), std::nullopt);
    EXPECT_EQ(refused.calls, (Calls{"select", "focus"}));
    EXPECT_EQ(refused.Text(), "12.345");
    EXPECT_EQ(beside.text, InvalidAmountMessage);
}

}  // namespace
}  // namespace quorvane
