// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an entry field: what the value, the field, the label and the flag become.
#include "UAmountField.h"

#include <gtest/gtest.h>

#include "FakeControls.h"

namespace quorvane {
namespace {

using test::FakeField;
using test::FakeLabel;
using test::SeparatorScope;

struct GoodRead {
    const char* name;
    const char* text;
    double defaultValue;
    double value;
    const char* shown;
};

class ReadAmountGood : public ::testing::TestWithParam<GoodRead> {};

TEST_P(ReadAmountGood, StoresTheValueAndRewritesTheField)
{
    const GoodRead& c = GetParam();
    FakeField field(c.text);
    FakeLabel label;
    label.text = "left alone";
    int flag = 0;
    double value = -99;
    ReadAmount(field, label, flag, value, c.defaultValue);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(field.Text(), c.shown);
    EXPECT_EQ(label.text, "left alone");  // reading never blanks a label
    EXPECT_EQ(field.calls, std::vector<std::string>{"text " + std::string(c.shown)});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadAmountGood,
    ::testing::Values(
        GoodRead{"Plain", "1234.5", -1, 1234.5, "1234.5"}, GoodRead{"Blanks", "  12 ", -1, 12, "12"},
        GoodRead{"PlusSign", "+5", -1, 5, "5"}, GoodRead{"LeadingZeros", "0007.10", -1, 7.1, "7.1"},
        GoodRead{"RoundsToWhole", "5.999", -1, 6, "6"}, GoodRead{"HalfCentUp", "0.005", -1, 0.01, "0.01"},
        GoodRead{"BelowHalfCent", "0.004", -1, 0, "0"},
        GoodRead{"TypedHalfRoundsUp", "2.675", -1, 2.68, "2.68"},
        GoodRead{"CarryToWhole", "99999.995", -1, 100000, "100000"},
        GoodRead{"Exponent", "1.5E3", -1, 1500, "1500"}, GoodRead{"SeparatorAlone", ".", -1, 0, "0"},
        GoodRead{"EmptyOptional", "", 0, 0, "0"}, GoodRead{"BlanksOptional", "   ", 0, 0, "0"},
        GoodRead{"ControlCharactersTrimmed", "\t7\r\n", -1, 7, "7"},
        GoodRead{"NegativeZero", "-0", -1, 0, "0"}, GoodRead{"NegativeZeroCents", "-0.00", -1, 0, "0"},
        GoodRead{"TinyIsZero", "1e-400", -1, 0, "0"},
        GoodRead{"LargestAmount", "1000000000000", -1, 1e12, "1000000000000"},
        GoodRead{"LargestAmountWritten", "1e12", -1, 1e12, "1000000000000"},
        GoodRead{"RoundsDownToLargest", "1000000000000.004", -1, 1e12, "1000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRead {
    const char* name;
    std::string text;
    double defaultValue;
};

class ReadAmountBad : public ::testing::TestWithParam<BadRead> {};

TEST_P(ReadAmountBad, ShowsTheMessageSelectsAndFocusesAndKeepsTheRest)
{
    const BadRead& c = GetParam();
    FakeField field(c.text);
    FakeLabel label;
    int flag = 0;
    double value = 42;
    ReadAmount(field, label, flag, value, c.defaultValue);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(field.Text(), c.text);
    EXPECT_EQ(label.text, "请重新输入正确的金额!");
    EXPECT_EQ(field.calls, (std::vector<std::string>{"select", "focus"}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadAmountBad,
    ::testing::Values(BadRead{"EmptyRequired", "", -1}, BadRead{"BlanksRequired", "  \t ", -1},
                      BadRead{"Negative", "-0.001", 0}, BadRead{"NegativeWhole", "-5", 0},
                      BadRead{"BlankInside", " 1 2", 0}, BadRead{"Comma", "1,000", 0},
                      BadRead{"TwoSeparators", "1.2.3", 0}, BadRead{"SignAlone", "-", 0},
                      BadRead{"Hex", "0x10", 0}, BadRead{"ExponentTooLong", "1E5000", 0},
                      BadRead{"BeyondDouble", "1e400", 0}, BadRead{"CentAboveLargest", "1000000000000.01", 0},
                      BadRead{"RoundsUpAboveLargest", "1000000000000.005", 0},
                      BadRead{"NineteenDigits", "1234567890123456789", 0},
                      BadRead{"FifteenDigitsUnreadable", "1.7976931348623157E308", 0},
                      BadRead{"InvalidUtf8",
                              "\xFF\xFE"
                              "12",
                              0},
                      BadRead{"EmbeddedNul",
                              std::string("1\0"
                                          "2",
                                          3),
                              0},
                      BadRead{"VeryLong", std::string(100000, '7'), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadAmount, DoesNothingOnceAnEarlierFieldFailed)
{
    FakeField field("not a number");
    FakeLabel label;
    label.text = "";
    int flag = 1;
    double value = 7;
    ReadAmount(field, label, flag, value, -1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(label.text, "");
    EXPECT_TRUE(field.calls.empty());
}

TEST(ReadAmount, OnlyTheFirstFailingFieldOfAnActionShowsItsMessage)
{
    FakeField income(""), safe("bad");
    FakeLabel incomeLabel, safeLabel;
    int flag = 0;
    double incomeValue = 0, safeValue = 0;
    ReadAmount(income, incomeLabel, flag, incomeValue, -1);
    ReadAmount(safe, safeLabel, flag, safeValue, 0);
    EXPECT_EQ(incomeLabel.text, "请重新输入正确的金额!");
    EXPECT_EQ(safeLabel.text, "");
    EXPECT_TRUE(safe.calls.empty());
}

TEST(ReadAmount, CommaSeparator)
{
    SeparatorScope comma(",");
    FakeField good("1,5"), bad("1.5");
    FakeLabel label;
    int flag = 0;
    double value = 0;
    ReadAmount(good, label, flag, value, -1);
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(good.Text(), "1,5");
    ReadAmount(bad, label, flag, value, -1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(label.text, "请重新输入正确的金额!");
}

}  // namespace
}  // namespace quorvane
