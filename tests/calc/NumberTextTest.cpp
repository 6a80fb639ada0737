// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and rendering numbers: the syntax, the digits and how halves round.
#include "UNumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "FakeControls.h"

namespace quorvane {
namespace {

using test::SeparatorScope;

std::string RowName(const char* name)
{
    return name;
}

// ---- ParseNumber ----------------------------------------------------------

struct ParseCase {
    const char* name;
    const char* text;
    bool valid;
    long double value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheSyntax)
{
    const ParseCase& c = GetParam();
    const auto parsed = ParseNumber(c.text);
    ASSERT_EQ(parsed.has_value(), c.valid) << '"' << c.text << '"';
    if (c.valid) {
        EXPECT_EQ(*parsed, c.value) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberTest,
    ::testing::Values(
        ParseCase{"Integer", "3500", true, 3500}, ParseCase{"BlanksAround", "  12 ", true, 12},
        ParseCase{"PlusSign", "+5", true, 5}, ParseCase{"LeadingZeros", "0007.10", true, 7.1L},
        ParseCase{"SeparatorAlone", ".", true, 0}, ParseCase{"SignedSeparatorAlone", "-.", true, 0},
        ParseCase{"PlusSeparator", "+.", true, 0}, ParseCase{"SeparatorWithExponent", ".e5", true, 0},
        ParseCase{"ExponentWithoutDigits", "1e", true, 1},
        ParseCase{"ExponentSignWithoutDigits", "1e+", true, 1},
        ParseCase{"ExponentLeadingZeros", "1E0000001", true, 10}, ParseCase{"Exponent", "1.5E3", true, 1500},
        ParseCase{"NegativeExponent", "25e-2", true, 0.25L},
        ParseCase{"TinyUnderflowsToZero", "1e-4999", true, 0},
        ParseCase{"NegativeExponentDigitLeftOver", "1e-5000", false, 0}, ParseCase{"Empty", "", false, 0},
        ParseCase{"OnlyBlanks", "   ", false, 0}, ParseCase{"SignAlone", "-", false, 0},
        ParseCase{"BlankInside", " 1 2", false, 0}, ParseCase{"Comma", "1,000", false, 0},
        ParseCase{"TwoSeparators", "1.2.3", false, 0}, ParseCase{"Hex", "0x10", false, 0},
        ParseCase{"Tab", "\t7", false, 0}, ParseCase{"FullWidthDigit", "\xEF\xBC\x91", false, 0},
        ParseCase{"ExponentDigitLeftOver", "1E5000", false, 0},
        ParseCase{"BeyondExtendedRange", "1E4999", false, 0},
        ParseCase{"SignInsideExponentOnly", "1e--5", false, 0}, ParseCase{"Letter", "12a", false, 0}),
    [](const auto& info) { return RowName(info.param.name); });

TEST(ParseNumber, DigitsAccumulateExactlyToNineteen)
{
    EXPECT_EQ(*ParseNumber("9223372036854775807"), 9223372036854775807.0L);
    // Two decimals at most: the nearest double of what was written.
    EXPECT_EQ(static_cast<double>(*ParseNumber("2.675")), 2.675);
    EXPECT_EQ(static_cast<double>(*ParseNumber("0.1")), 0.1);
    EXPECT_EQ(static_cast<double>(*ParseNumber("12345678901234567.89")), 12345678901234567.89);
}

TEST(ParseNumber, ExponentReadingStopsAtFiveHundred)
{
    const auto value = ParseNumber("1E500");
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(static_cast<double>(*value / 1e500L), 1.0, 1e-15);
    EXPECT_FALSE(ParseNumber("1E50000").has_value());
}

TEST(ParseNumber, VeryLongTextsFailOrReadWithoutCrashing)
{
    EXPECT_FALSE(ParseNumber(std::string(6000, '9')).has_value());    // overflows the accumulator
    EXPECT_EQ(*ParseNumber("0." + std::string(6000, '0') + "1"), 0);  // underflows
    EXPECT_EQ(*ParseNumber(std::string(6000, ' ') + "1"), 1);
}

// ---- FormatGeneral, FormatAmount, FormatRate --------------------------------

struct FormatCase {
    const char* name;
    long double value;
    const char* text;
};

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, RendersFifteenSignificantDigits)
{
    EXPECT_EQ(FormatGeneral(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTest,
    ::testing::Values(FormatCase{"Zero", 0, "0"}, FormatCase{"NegativeZero", -0.0L, "0"},
                      FormatCase{"TwoThirds", 2.0 / 3, "0.666666666666667"},
                      FormatCase{"OnePlusTwoTenths", 0.1 + 0.2, "0.3"},
                      FormatCase{"FifteenDigitInteger", 123456789012345, "123456789012345"},
                      FormatCase{"SixteenDigitInteger", 1234567890123456, "1.23456789012346E15"},
                      FormatCase{"RoundsUpIntoExponentForm", 999999999999999.9, "1E15"},
                      FormatCase{"TenThousandth", 0.0001, "0.0001"},
                      FormatCase{"HundredThousandth", 0.00001, "1E-5"},
                      FormatCase{"SmallWithDigits", 0.000015, "1.5E-5"}, FormatCase{"Negative", -5.5, "-5.5"},
                      FormatCase{"Threshold", 3500, "3500"}, FormatCase{"Cents", 1000.25, "1000.25"},
                      FormatCase{"ReverseTax", 3533.3333333333335, "3533.33333333333"},
                      FormatCase{"Large", 1.23456789012346e17, "1.23456789012346E17"},
                      FormatCase{"DoubleMax", std::numeric_limits<double>::max(), "1.79769313486232E308"}),
    [](const auto& info) { return RowName(info.param.name); });

class FormatAmountTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatAmountTest, RendersTwoDecimals)
{
    EXPECT_EQ(FormatAmount(static_cast<double>(GetParam().value)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatAmountTest,
    ::testing::Values(
        FormatCase{"Zero", 0, "0.00"}, FormatCase{"NegativeZero", -0.0L, "0.00"},
        FormatCase{"HalfCentUp", 0.125, "0.13"}, FormatCase{"NegativeHalfCentAway", -0.125, "-0.13"},
        FormatCase{"NegativeHalfCent", -0.005, "-0.01"}, FormatCase{"NegativeRoundsToZero", -0.004, "0.00"},
        FormatCase{"DoubleBelowHalf", 2.675, "2.67"},
        FormatCase{"DoubleBelowHalfLarge", 99999.995, "99999.99"},
        FormatCase{"DoubleAboveHalf", 1234.565, "1234.57"},
        FormatCase{"NoThousandsSeparator", 1234567.89, "1234567.89"},
        FormatCase{"SmallFraction", 0.05, "0.05"}, FormatCase{"CarryIntoNewDigit", 999.996, "1000.00"},
        FormatCase{"EighteenDigitsStayFixed", 123456789012345678.0, "123456789012345680.00"},
        FormatCase{"ExponentForm", 1e18, "1E18"}, FormatCase{"ExponentFormLarger", 1e20, "1E20"},
        FormatCase{"Tax", 545, "545.00"}),
    [](const auto& info) { return RowName(info.param.name); });

TEST(FormatRate, ShowsEveryRateOfTheTableWithoutNoise)
{
    const std::pair<double, const char*> rates[] = {
        {0.03, "3 %"}, {0.1, "10 %"},  {0.2, "20 %"},  {0.25, "25 %"},
        {0.3, "30 %"}, {0.35, "35 %"}, {0.45, "45 %"}, {0, "0 %"},
    };
    for (const auto& [rate, text] : rates)
        EXPECT_EQ(FormatRate(rate), text) << rate;
}

// ---- RoundAmount -------------------------------------------------------------

struct RoundCase {
    const char* name;
    double value;
    double rounded;
};

class RoundAmountTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundAmountTest, RoundsTheFifteenDigitDecimalHalfAway)
{
    EXPECT_EQ(RoundAmount(2, GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundAmountTest,
    ::testing::Values(RoundCase{"HalfBelowInBinary", 2.675, 2.68},
                      RoundCase{"OnePointZeroZeroFive", 1.005, 1.01},
                      RoundCase{"ZeroPointTwoEightFive", 0.285, 0.29},
                      RoundCase{"CarryToWhole", 99999.995, 100000},
                      RoundCase{"NoiseBelowFifteenDigits", 0.1049999999999999, 0.11}, RoundCase{"Zero", 0, 0},
                      RoundCase{"BelowHalfCent", 0.004, 0}, RoundCase{"HalfCent", 0.005, 0.01},
                      RoundCase{"ReverseResult", 3533.3333333333335, 3533.33},
                      RoundCase{"KeepsFifteenDigitsAbove1e15", 1234567890123456789.0, 1.23456789012346e18},
                      RoundCase{"Negative", -1.505, -1.51}),
    [](const auto& info) { return RowName(info.param.name); });

TEST(RoundAmount, IsInfiniteWhereFifteenDigitsLeaveTheDoubleRange)
{
    EXPECT_TRUE(std::isinf(RoundAmount(2, std::numeric_limits<double>::max())));
    EXPECT_TRUE(std::isfinite(RoundAmount(2, 1.7976931348623e308)));
}

// ---- The regional separator ------------------------------------------------

TEST(DecimalSeparator, CommaIsReadAndWrittenAndFullStopRefused)
{
    SeparatorScope comma(",");
    EXPECT_EQ(*ParseNumber("1,5"), 1.5L);
    EXPECT_FALSE(ParseNumber("1.5").has_value());
    EXPECT_EQ(FormatGeneral(1.5), "1,5");
    EXPECT_EQ(FormatAmount(1234.5), "1234,50");
    EXPECT_EQ(FormatGeneral(0.000015), "1,5E-5");
    EXPECT_EQ(RoundAmount(2, 2.675), 2.68);
}

TEST(DecimalSeparator, MultiByteCharacterWorks)
{
    SeparatorScope arabic("\xD9\xAB");  // U+066B ARABIC DECIMAL SEPARATOR
    EXPECT_EQ(*ParseNumber("2\xD9\xAB"
                           "5"),
              2.5L);
    EXPECT_EQ(FormatAmount(2.5), "2\xD9\xAB"
                                 "50");
    EXPECT_EQ(RoundAmount(2, 1.005), 1.01);
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// An independent check of the digits: away from halves, the 15-digit rendering
// has the digits that the C library prints for the exact binary value.
TEST(FormatGeneral, AgreesWithTheCLibraryAwayFromHalves)
{
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double value;
        std::memcpy(&value, &state, sizeof value);
        if (!std::isfinite(value) || value == 0)
            continue;
        char exact[64];
        std::snprintf(exact, sizeof exact, "%.25e", std::fabs(value));
        const std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 24);
        const std::string tail = digits.substr(15, 4);  // digits 16 to 19
        if (tail.compare(0, 3, "499") == 0 || tail.compare(0, 3, "500") == 0)
            continue;  // near a half: the 18-digit form decides, not the exact value
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.14e", value);
        const std::string text = FormatGeneral(value);
        // Compare the significant digits only: strip sign, separator, zeros and exponent.
        auto significant = [](const std::string& s) {
            std::string out;
            for (char c : s) {
                if (c == 'e' || c == 'E')
                    break;
                if (c >= '0' && c <= '9')
                    out += c;
            }
            const auto first = out.find_first_not_of('0');
            out.erase(0, first == std::string::npos ? out.size() : first);
            const auto last = out.find_last_not_of('0');
            out.erase(last == std::string::npos ? 0 : last + 1);
            return out;
        };
        ASSERT_EQ(significant(text), significant(expected)) << text << " vs " << expected;
        ++compared;
    }
    EXPECT_GT(compared, 15000);
}

TEST(FormatGeneral, RendersExtendedDenormals)
{
    const auto tiny = ParseNumber("1e-4940");
    ASSERT_TRUE(tiny.has_value());
    ASSERT_GT(*tiny, 0);
    // Only about 35 bits are left down there: the text reads back to the same value.
    const std::string text = FormatGeneral(*tiny);
    const auto back = ParseNumber(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_NEAR(static_cast<double>(*back / *tiny), 1.0, 1e-9) << text;
}

}  // namespace
}  // namespace quorvane
