// SPDX-License-Identifier: GPL-3.0-or-later
#include "UMoney.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct ReadCase {
    const char* name;
    const char* text;
    std::optional<TMoney> cents;
    const char* problem;
};

class MoneyReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MoneyReading, ReadsExactlyOrSaysWhyNot)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(ParseMoney(c.text), c.cents);
    EXPECT_EQ(MoneyProblem(c.text), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MoneyReading,
    ::testing::Values(
        ReadCase{"Whole", "12", 1200, ""}, ReadCase{"LeadingZeros", "0007.10", 710, ""},
        ReadCase{"OneDecimal", "8.1", 810, ""},
        ReadCase{"TwoDecimals", "8.165", std::nullopt, "more than two decimals"},
        ReadCase{"HalfCentIsNotRounded", "0.005", std::nullopt, "more than two decimals"},
        ReadCase{"ZeroesAfterTwoDecimalsStillRefused", "1.000", std::nullopt, "more than two decimals"},
        ReadCase{"Zero", "0", 0, ""}, ReadCase{"Negative", "-1", std::nullopt, "negative"},
        ReadCase{"NegativeFraction", "-.5", std::nullopt, "negative"},
        ReadCase{"Empty", "", std::nullopt, "no amount"},
        ReadCase{"Blank", " 5", std::nullopt, "not an amount (digits and at most one full stop)"},
        ReadCase{"Exponent", "1e3", std::nullopt, "not an amount (digits and at most one full stop)"},
        ReadCase{"Comma", "1,5", std::nullopt, "not an amount (digits and at most one full stop)"},
        ReadCase{"TrailingStop", "5.", std::nullopt, "not an amount (digits and at most one full stop)"},
        ReadCase{"LeadingStop", ".5", std::nullopt, "not an amount (digits and at most one full stop)"},
        ReadCase{"Plus", "+5", std::nullopt, "not an amount (digits and at most one full stop)"},
        ReadCase{"Largest", "1000000000000.00", 100'000'000'000'000, ""},
        ReadCase{"OneCentTooMuch", "1000000000000.01", std::nullopt, "above 10^12 yuan"},
        ReadCase{"FarTooMuch", "99999999999999999999999999", std::nullopt, "above 10^12 yuan"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyText, TwoDecimalsAndASignWhereNegative)
{
    const std::pair<TMoney, const char*> rows[] = {
        {0, "0.00"},
        {1, "0.01"},
        {-1, "-0.01"},
        {123450, "1234.50"},
        {-4500000, "-45000.00"},
        {100'000'000'000'000, "1000000000000.00"},
        {INT64_MIN, "-92233720368547758.08"},
    };
    for (const auto& [cents, text] : rows)
        EXPECT_EQ(FormatMoney(cents), text) << cents;
}

TEST(MoneyText, RoundsHundredthsOfACentHalfUp)
{
    EXPECT_EQ(RoundHalfUp(0), 0);
    EXPECT_EQ(RoundHalfUp(49), 0);
    EXPECT_EQ(RoundHalfUp(50), 1);
    EXPECT_EQ(RoundHalfUp(149), 1);
    EXPECT_EQ(RoundHalfUp(150), 2);
}

}  // namespace
}  // namespace quorvane
