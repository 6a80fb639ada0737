// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG pictures of the skin: sizes and encoding, the window's outline on
// the edges that carry it, the body's copy of the bar, the two tax tables'
// rules, and the colours the layouts rely on.
#include "SkinFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
                                           PictureCase{"AnnualTile", "annual.jpg", 94, 94},
                                           PictureCase{"TaxTable", "taxtable.jpg", 435, 219},
                                           PictureCase{"AnnualTable", "annualtable.jpg", 435, 185},
                                           PictureCase{"CalculateButton", "calc.jpg", 75, 29},
                                           PictureCase{"ResetButton", "reset.jpg", 75, 29},
                                           PictureCase{"ReverseButton", "reverse.jpg", 75, 29},
                                           PictureCase{"FillInButton", "fillin.jpg", 60, 24}),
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

bool IsDark(QColor c)
{
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}

bool IsLight(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

bool Contains(const std::vector<int>& rules, int at)
{
    return std::find(rules.begin(), rules.end(), at) != rules.end();
}

// The rules lie on these pixels; the panels crop each picture just inside its
// margin. Both tables share their columns, the annual one has shorter rows.
struct TableCase {
    const char* name;
    const char* file;
    std::vector<int> ruleX;
    std::vector<int> ruleY;
};

class SkinTable : public ::testing::TestWithParam<TableCase> {};

// Each rule is one dark pixel wide: its own pixels are dark, the pixels on
// either side of it light (margin, header grey or cell white), except where
// another rule crosses.
TEST_P(SkinTable, HasOnePixelDarkRulesOnTheirPositions)
{
    const TableCase& c = GetParam();
    const QImage table = SkinJpeg(QString::fromUtf8(c.file));
    ASSERT_FALSE(table.isNull());
    for (int x : c.ruleX) {
        for (int y = c.ruleY.front(); y <= c.ruleY.back(); ++y) {
            ASSERT_TRUE(IsDark(table.pixelColor(x, y))) << "rule x=" << x << " at y=" << y;
            if (Contains(c.ruleY, y))
                continue;
            ASSERT_TRUE(IsLight(table.pixelColor(x - 1, y))) << "left of x=" << x << " at y=" << y;
            ASSERT_TRUE(IsLight(table.pixelColor(x + 1, y))) << "right of x=" << x << " at y=" << y;
        }
    }
    for (int y : c.ruleY) {
        for (int x = c.ruleX.front(); x <= c.ruleX.back(); ++x) {
            ASSERT_TRUE(IsDark(table.pixelColor(x, y))) << "rule y=" << y << " at x=" << x;
            if (Contains(c.ruleX, x))
                continue;
            ASSERT_TRUE(IsLight(table.pixelColor(x, y - 1))) << "above y=" << y << " at x=" << x;
            ASSERT_TRUE(IsLight(table.pixelColor(x, y + 1))) << "below y=" << y << " at x=" << x;
        }
    }
}

TEST_P(SkinTable, KeepsAWhiteMarginAndAGreyHeader)
{
    const TableCase& c = GetParam();
    const QImage table = SkinJpeg(QString::fromUtf8(c.file));
    ASSERT_FALSE(table.isNull());
    // Two light columns and rows before the first rule, all after the last.
    const int right = c.ruleX.back();
    const int bottom = c.ruleY.back();
    for (int y = 0; y < table.height(); ++y) {
        for (int x : {0, 1, right + 1, table.width() - 1})
            ASSERT_TRUE(IsLight(table.pixelColor(x, y))) << x << "," << y;
    }
    for (int x = 0; x < table.width(); ++x) {
        for (int y : {0, 1, bottom + 1, table.height() - 1})
            ASSERT_TRUE(IsLight(table.pixelColor(x, y))) << x << "," << y;
    }
    // Header cells are grey at their corners, where no text reaches; body cells white.
    const QColor header(0xE6, 0xE4, 0xE9);
    EXPECT_LE(ChannelDistance(table.pixelColor(4, 4), header), FlatTolerance);
    EXPECT_LE(ChannelDistance(table.pixelColor(right - 2, c.ruleY[1] - 2), header), FlatTolerance);
    EXPECT_LE(ChannelDistance(table.pixelColor(4, c.ruleY[1] + 2), Qt::white), FlatTolerance);
    // Every cell holds text: some pixel inside it is dark.
    for (std::size_t row = 0; row + 1 < c.ruleY.size(); ++row) {
        for (std::size_t column = 0; column + 1 < c.ruleX.size(); ++column) {
            bool ink = false;
            for (int y = c.ruleY[row] + 2; y < c.ruleY[row + 1] - 1 && !ink; ++y) {
                for (int x = c.ruleX[column] + 2; x < c.ruleX[column + 1] - 1 && !ink; ++x)
                    ink = IsDark(table.pixelColor(x, y));
            }
            EXPECT_TRUE(ink) << "cell " << column << " of row " << row;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Skin, SkinTable,
    ::testing::Values(TableCase{"TaxTable", "taxtable.jpg", {2, 48, 261, 334, 429},
                                {2, 29, 55, 82, 109, 135, 162, 189, 215}},
                      TableCase{"AnnualTable", "annualtable.jpg", {2, 48, 261, 334, 429},
                                {2, 27, 49, 71, 93, 115, 137, 159, 181}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SkinChooserButtons, StandOnTheirBackgrounds)
{
    const QImage title = SkinJpeg(QStringLiteral("title.jpg"));
    const QImage salary = SkinJpeg(QStringLiteral("salary.jpg"));
    const QImage bonus = SkinJpeg(QStringLiteral("bonus.jpg"));
    const QImage annual = SkinJpeg(QStringLiteral("annual.jpg"));
    ASSERT_FALSE(title.isNull() || salary.isNull() || bonus.isNull() || annual.isNull());
    // The salary button sits at (4, 26) on the title band and continues it, the
    // annual tile likewise at (202, 26); the bonus button has a tile of its own.
    for (const QPoint p : {QPoint(1, 1), QPoint(92, 1), QPoint(1, 92), QPoint(92, 92)}) {
        EXPECT_LE(ChannelDistance(salary.pixelColor(p), title.pixelColor(p + QPoint(4, 26))), FlatTolerance)
            << p.x() << "," << p.y();
        EXPECT_LE(ChannelDistance(annual.pixelColor(p), title.pixelColor(p + QPoint(202, 26))), FlatTolerance)
            << p.x() << "," << p.y();
    }
    EXPECT_LE(ChannelDistance(bonus.pixelColor(1, 0), QColor(0x2E, 0xBD, 0xFF)), FlatTolerance);
    EXPECT_LE(ChannelDistance(bonus.pixelColor(1, 93), QColor(0x0B, 0xAC, 0xF4)), FlatTolerance);
}

TEST(SkinChooserButtons, CarryLightCyanCaptionsOnRows74To85)
{
    const QColor cyan(0x7E, 0xFE, 0xFD);
    for (const char* file : {"salary.jpg", "bonus.jpg", "annual.jpg"}) {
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
