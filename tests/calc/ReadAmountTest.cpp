// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an entry field: what the amount, the field and the label become.
#include "UAmountField.h"

#include <optional>

#include <gtest/gtest.h>

#include "FakeControls.h"

namespace quorvane {
namespace {

using test::FakeField;
using test::FakeLabel;
using test::SeparatorScope;

constexpr TAmountEntry Required = TAmountEntry::Required;
constexpr TAmountEntry EmptyIsZero = TAmountEntry::EmptyIsZero;

struct GoodRead {
    const char* name;
    const char* text;
    TAmountEntry entry;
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
    const std::optional<double> value = ReadAmount(field, label, c.entry);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);
    EXPECT_EQ(field.Text(), c.shown);
    EXPECT_EQ(label.text, "left alone");  // reading never blanks a label
    EXPECT_EQ(field.calls, std::vector<std::string>{"text " + std::string(c.shown)});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadAmountGood,
    ::testing::Values(GoodRead{"Plain", "1234.5", Required, 1234.5, "1234.5"},
                      GoodRead{"Blanks", "  12 ", Required, 12, "12"},
                      GoodRead{"PlusSign", "+5", Required, 5, "5"},
                      GoodRead{"LeadingZeros", "0007.10", Required, 7.1, "7.1"},
                      GoodRead{"RoundsToWhole", "5.999", Required, 6, "6"},
                      GoodRead{"HalfCentUp", "0.005", Required, 0.01, "0.01"},
                      GoodRead{"BelowHalfCent", "0.004", Required, 0, "0"},
                      GoodRead{"TypedHalfRoundsUp", "2.675", Required, 2.68, "2.68"},
                      GoodRead{"CarryToWhole", "99999.995", Required, 100000, "100000"},
                      GoodRead{"Exponent", "1.5E3", Required, 1500, "1500"},
                      GoodRead{"SeparatorAlone", ".", Required, 0, "0"},
                      GoodRead{"EmptyOptional", "", EmptyIsZero, 0, "0"},
                      GoodRead{"BlanksOptional", "   ", EmptyIsZero, 0, "0"},
                      GoodRead{"ControlCharactersTrimmed", "\t7\r\n", Required, 7, "7"},
                      GoodRead{"NegativeZero", "-0", Required, 0, "0"},
                      GoodRead{"NegativeZeroCents", "-0.00", Required, 0, "0"},
                      GoodRead{"TinyIsZero", "1e-400", Required, 0, "0"},
                      GoodRead{"LargestAmount", "1000000000000", Required, 1e12, "1000000000000"},
                      GoodRead{"LargestAmountWritten", "1e12", Required, 1e12, "1000000000000"},
                      GoodRead{"RoundsDownToLargest", "1000000000000.004", Required, 1e12, "1000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRead {
    const char* name;
    std::string text;
    TAmountEntry entry;
};

class ReadAmountBad : public ::testing::TestWithParam<BadRead> {};

TEST_P(ReadAmountBad, ShowsTheMessageSelectsAndFocusesAndKeepsTheRest)
{
    const BadRead& c = GetParam();
    FakeField field(c.text);
    FakeLabel label;
    EXPECT_FALSE(ReadAmount(field, label, c.entry).has_value());
    EXPECT_EQ(field.Text(), c.text);
    EXPECT_EQ(label.text, "请重新输入正确的金额!");
    EXPECT_EQ(field.calls, (std::vector<std::string>{"select", "focus"}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadAmountBad,
    ::testing::Values(BadRead{"EmptyRequired", "", Required}, BadRead{"BlanksRequired", "  \t ", Required},
                      BadRead{"Negative", "-0.001", EmptyIsZero}, BadRead{"NegativeWhole", "-5", EmptyIsZero},
                      BadRead{"BlankInside", " 1 2", EmptyIsZero}, BadRead{"Comma", "1,000", EmptyIsZero},
                      BadRead{"TwoSeparators", "1.2.3", EmptyIsZero}, BadRead{"SignAlone", "-", EmptyIsZero},
                      BadRead{"Hex", "0x10", EmptyIsZero}, BadRead{"ExponentTooLong", "1E5000", EmptyIsZero},
                      BadRead{"BeyondDouble", "1e400", EmptyIsZero},
                      BadRead{"CentAboveLargest", "1000000000000.01", EmptyIsZero},
                      BadRead{"RoundsUpAboveLargest", "1000000000000.005", EmptyIsZero},
                      BadRead{"NineteenDigits", "1234567890123456789", EmptyIsZero},
                      BadRead{"FifteenDigitsUnreadable", "1.7976931348623157E308", EmptyIsZero},
                      BadRead{"InvalidUtf8",
                              "\xFF\xFE"
                              "12",
                              EmptyIsZero},
                      BadRead{"EmbeddedNul",
                              std::string("1\0"
                                          "2",
                                          3),
                              EmptyIsZero},
                      BadRead{"VeryLong", std::string(100000, '7'), EmptyIsZero}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadAmount, CommaSeparator)
{
    SeparatorScope comma(",");
    FakeField good("1,5"), bad("1.5");
    FakeLabel label;
    EXPECT_EQ(ReadAmount(good, label, Required), 1.5);
    EXPECT_EQ(good.Text(), "1,5");
    EXPECT_FALSE(ReadAmount(bad, label, Required).has_value());
    EXPECT_EQ(label.text, "请重新输入正确的金额!");
}

}  // namespace
}  // namespace quorvane
