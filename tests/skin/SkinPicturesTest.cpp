// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG pictures of the skin: sizes and encoding, the window's outline on
// the edges that carry it, the body's copy of the bar, the tax table's rules,
// and the colours the layouts rely on.
#include "SkinFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace quorvane::skintest {
namespace {

const QColor Outline(0x00, 0x75, 0xAA);

struct PictureCase {
    const char* name;
    const char* file;
    int width;
    int height;
};

class SkinJpegPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SkinJpegPicture, IsABaselineColourJpegOfItsSize)
{
    const PictureCase& c = GetParam();
    const TJpegInfo info = DecodeJpeg(ResourceBytes(QString::fromUtf8(c.file)));
    ASSERT_FALSE(info.Picture.isNull()) << c.file << " is not embedded or not a JPEG";
    EXPECT_TRUE(info.Baseline);
    EXPECT_EQ(info.Components, 3);
    EXPECT_EQ(info.Picture.width(), c.width);
    EXPECT_EQ(info.Picture.height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(Skin, SkinJpegPicture,
                         ::testing::Values(PictureCase{"TitleBand", "title.jpg", 933, 121},
                                           PictureCase{"Body", "body.jpg", 933, 462},
                                           PictureCase{"BottomBar", "bottom.jpg", 933, 23},
                                           PictureCase{"CloseButton", "close.jpg", 30, 30},
                                           PictureCase{"MinimiseButton", "mini.jpg", 30, 30},
                                           PictureCase{"SalaryButton", "salary.jpg", 94, 94},
                                           PictureCase{"BonusButton", "bonus.jpg", 94, 94},
                                           PictureCase{"TaxTable", "taxtable.jpg", 435, 219},
                                           PictureCase{"CalculateButton", "calc.jpg", 75, 29},
                                           PictureCase{"ResetButton", "reset.jpg", 75, 29},
                                           PictureCase{"ReverseButton", "reverse.jpg", 75, 29}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Edge { Top, Bottom, Left, Right };

struct OutlineCase {
    const char* name;
    const char* file;
    Edge edge;
};

class SkinOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(SkinOutline, RunsAlongTheWholeEdge)
{
    const OutlineCase& c = GetParam();
    const QImage picture = SkinJpeg(QString::fromUtf8(c.file));
    ASSERT_FALSE(picture.isNull());
    const bool across = c.edge == Edge::Top || c.edge == Edge::Bottom;
    const int length = across ? picture.width() : picture.height();
    for (int i = 0; i < length; ++i) {
        const int x = across ? i : (c.edge == Edge::Left ? 0 : picture.width() - 1);
        const int y = across ? (c.edge == Edge::Top ? 0 : picture.height() - 1) : i;
        ASSERT_LE(ChannelDistance(picture.pixelColor(x, y), Outline), EdgeTolerance)
            << c.file << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Skin, SkinOutline,
                         ::testing::Values(OutlineCase{"TitleTop", "title.jpg", Edge::Top},
                                           OutlineCase{"TitleLeft", "title.jpg", Edge::Left},
                                           OutlineCase{"TitleRight", "title.jpg", Edge::Right},
                                           OutlineCase{"BodyLeft", "body.jpg", Edge::Left},
                                           OutlineCase{"BodyRight", "body.jpg", Edge::Right},
                                           OutlineCase{"BodyBottomOfItsBar", "body.jpg", Edge::Bottom},
                                           OutlineCase{"BarLeft", "bottom.jpg", Edge::Left},
                                           OutlineCase{"BarRight", "bottom.jpg", Edge::Right},
                                           OutlineCase{"BarBottom", "bottom.jpg", Edge::Bottom},
                                           OutlineCase{"CloseTop", "close.jpg", Edge::Top},
                                           OutlineCase{"CloseRight", "close.jpg", Edge::Right},
                                           OutlineCase{"MinimiseTop", "mini.jpg", Edge::Top}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkinBody, ShowsWhiteAndEndsWithACopyOfTheBar)
{
    const QImage body = SkinJpeg(QStringLiteral("body.jpg"));
    const QImage bar = SkinJpeg(QStringLiteral("bottom.jpg"));
    ASSERT_FALSE(body.isNull());
    ASSERT_FALSE(bar.isNull());
    for (int y : {1, 200, 437})
        EXPECT_LE(ChannelDistance(body.pixelColor(466, y), Qt::white), FlatTolerance) << "row " << y;
    const QColor barBlue(0x00, 0xA1, 0xE9);
    EXPECT_LE(ChannelDistance(bar.pixelColor(466, 11), barBlue), FlatTolerance);
    for (int y = 0; y < 23; ++y) {
        for (int x : {0, 1, 300, 931, 932})
            ASSERT_LE(ChannelDistance(body.pixelColor(x, 439 + y), bar.pixelColor(x, y)), EdgeTolerance)
                << "bar row " << y << ", column " << x;
    }
}

// The rules lie on these pixels; the panels crop the picture just inside its margin.
constexpr std::array<int, 5> RuleX{2, 48, 261, 334, 429};
constexpr std::array<int, 9> RuleY{2, 29, 55, 82, 109, 135, 162, 189, 215};

bool IsDark(QColor c)
{
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}

bool IsLight(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

template <std::size_t N>
bool Contains(const std::array<int, N>& rules, int at)
{
    return std::find(rules.begin(), rules.end(), at) != rules.end();
}

// Each rule is one dark pixel wide: its own pixels are dark, the pixels on
// either side of it light (margin, header grey or cell white), except where
// another rule crosses.
TEST(SkinTaxTable, HasOnePixelDarkRulesOnTheirPositions)
{
    const QImage table = SkinJpeg(QStringLiteral("taxtable.jpg"));
    ASSERT_FALSE(table.isNull());
    for (int x : RuleX) {
        for (int y = RuleY.front(); y <= RuleY.back(); ++y) {
            ASSERT_TRUE(IsDark(table.pixelColor(x, y))) << "rule x=" << x << " at y=" << y;
            if (Contains(RuleY, y))
                continue;
            ASSERT_TRUE(IsLight(table.pixelColor(x - 1, y))) << "left of x=" << x << " at y=" << y;
            ASSERT_TRUE(IsLight(table.pixelColor(x + 1, y))) << "right of x=" << x << " at y=" << y;
        }
    }
    for (int y : RuleY) {
        for (int x = RuleX.front(); x <= RuleX.back(); ++x) {
            ASSERT_TRUE(IsDark(table.pixelColor(x, y))) << "rule y=" << y << " at x=" << x;
            if (Contains(RuleX, x))
                continue;
            ASSERT_TRUE(IsLight(table.pixelColor(x, y - 1))) << "above y=" << y << " at x=" << x;
            ASSERT_TRUE(IsLight(table.pixelColor(x, y + 1))) << "below y=" << y << " at x=" << x;
        }
    }
}

TEST(SkinTaxTable, KeepsAWhiteMarginAndAGreyHeader)
{
    const QImage table = SkinJpeg(QStringLiteral("taxtable.jpg"));
    ASSERT_FALSE(table.isNull());
    for (int y = 0; y < table.height(); ++y) {
        for (int x : {0, 1, 430, 434})
            ASSERT_TRUE(IsLight(table.pixelColor(x, y))) << x << "," << y;
    }
    for (int x = 0; x < table.width(); ++x) {
        for (int y : {0, 1, 216, 218})
            ASSERT_TRUE(IsLight(table.pixelColor(x, y))) << x << "," << y;
    }
    // Header cells are grey at their corners, where no text reaches; body cells white.
    const QColor header(0xE6, 0xE4, 0xE9);
    EXPECT_LE(ChannelDistance(table.pixelColor(4, 4), header), FlatTolerance);
    EXPECT_LE(ChannelDistance(table.pixelColor(427, 27), header), FlatTolerance);
    EXPECT_LE(ChannelDistance(table.pixelColor(4, 31), Qt::white), FlatTolerance);
    // Every cell holds text: some pixel inside it is dark.
    for (std::size_t row = 0; row + 1 < RuleY.size(); ++row) {
        for (std::size_t column = 0; column + 1 < RuleX.size(); ++column) {
            bool ink = false;
            for (int y = RuleY[row] + 2; y < RuleY[row + 1] - 1 && !ink; ++y) {
                for (int x = RuleX[column] + 2; x < RuleX[column + 1] - 1 && !ink; ++x)
                    ink = IsDark(table.pixelColor(x, y));
            }
            EXPECT_TRUE(ink) << "cell " << column << " of row " << row;
        }
    }
}

TEST(SkinChooserButtons, StandOnTheirBackgrounds)
{
    const QImage title = SkinJpeg(QStringLiteral("title.jpg"));
    const QImage salary = SkinJpeg(QStringLiteral("salary.jpg"));
    const QImage bonus = SkinJpeg(QStringLiteral("bonus.jpg"));
    ASSERT_FALSE(title.isNull() || salary.isNull() || bonus.isNull());
    // The salary button sits at (4, 26) on the title band and continues it.
    for (const QPoint p : {QPoint(1, 1), QPoint(92, 1), QPoint(1, 92), QPoint(92, 92)})
        EXPECT_LE(ChannelDistance(salary.pixelColor(p), title.pixelColor(p + QPoint(4, 26))), FlatTolerance)
            << p.x() << "," << p.y();
    EXPECT_LE(ChannelDistance(bonus.pixelColor(1, 0), QColor(0x2E, 0xBD, 0xFF)), FlatTolerance);
    EXPECT_LE(ChannelDistance(bonus.pixelColor(1, 93), QColor(0x0B, 0xAC, 0xF4)), FlatTolerance);
}

TEST(SkinChooserButtons, CarryLightCyanCaptionsOnRows74To85)
{
    const QColor cyan(0x7E, 0xFE, 0xFD);
    for (const char* file : {"salary.jpg", "bonus.jpg"}) {
        const QImage button = SkinJpeg(QString::fromUtf8(file));
        ASSERT_FALSE(button.isNull());
        int top = button.height();
        int bottom = -1;
        for (int y = 60; y < button.height(); ++y) {
            for (int x = 0; x < button.width(); ++x) {
                // Closer than the pale title blue, which is 45 away from the cyan.
                if (ChannelDistance(button.pixelColor(x, y), cyan) <= EdgeTolerance) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        EXPECT_GE(top, 73) << file;
        EXPECT_LE(bottom, 86) << file;
        EXPECT_GE(bottom - top + 1, 10) << file;
    }
}

}  // namespace
}  // namespace quorvane::skintest
