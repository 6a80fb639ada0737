// SPDX-License-Identifier: GPL-3.0-or-later
// The sweeps' and fuzzers' judge of explanation lines, on lines worked by hand.
#include "LineArithmetic.h"

#include <gtest/gtest.h>

#include "FakeControls.h"

namespace quorvane::test {
namespace {

struct LineRow {
    const char* name;
    const char* line;
    const char* error;  // empty: the line is true
};

class LineArithmeticTest : public ::testing::TestWithParam<LineRow> {};

TEST_P(LineArithmeticTest, JudgesTheLineAsShown)
{
    EXPECT_EQ(LineError(GetParam().line), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineArithmeticTest,
    ::testing::Values(
        LineRow{"Difference", "= 10000.00 － 1000 － 3500 = 5500.00", ""},
        LineRow{"Untaxed", "= 3000.00 － 5000.00 － 3500 = -5500.00 (无需缴税) ", ""},
        LineRow{"HalfCentRoundsUp", "= 12581.46 * 25 % － 1005 = 2140.37", ""},
        LineRow{"HalfCentRoundedDown", "= 12581.46 * 25 % － 1005 = 2140.36",
                "\"= 12581.46 * 25 % － 1005 = 2140.36\" works out at 2140.37"},
        LineRow{"DifferenceOffByACent", "= 16081.46 － 0 － 2140.36 = 13941.09",
                "\"= 16081.46 － 0 － 2140.36 = 13941.09\" works out at 13941.10"},
        LineRow{"Twelfth", "= 24000.00 /  12  = 2000.00", ""},
        LineRow{"TwelfthHalfUp", "= 30.06 /  12  = 2.51", ""},
        LineRow{"TwelfthRoundedDown", "= 30.06 /  12  = 2.50", "\"= 30.06 /  12  = 2.50\" works out at 2.51"},
        LineRow{"SumOfANegative", "= -20000.00 + 30000.00 = 10000.00", ""},
        LineRow{"SumOffByACent", "= 1080.00 + 1080.00 = 2160.01",
                "\"= 1080.00 + 1080.00 = 2160.01\" works out at 2160.00"},
        LineRow{"Exponent", "= 1E18 － 0 = 1E18", "\"= 1E18 － 0 = 1E18\": 1E18 is no plain decimal"},
        LineRow{"NoResult", "= 5 － 3", "\"= 5 － 3\" is no calculation"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineArithmetic, ReadsTheRegionalSeparator)
{
    SeparatorScope comma(",");
    EXPECT_EQ(LineError("= 5500,25 * 20 % － 555 = 545,05"), "");
    EXPECT_EQ(LineError("= 16081,46 － 0 － 2140,36 = 13941,09"),
              "\"= 16081,46 － 0 － 2140,36 = 13941,09\" works out at 13941,10");
}

}  // namespace
}  // namespace quorvane::test
