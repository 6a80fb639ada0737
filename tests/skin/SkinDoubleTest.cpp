// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's pictures for dense screens ("@2x"): each is the same drawing as
// its ordinary picture at exactly twice the pixels, with real detail rather
// than the ordinary picture's pixels doubled, and the tax tables' rules land
// on whole device pixels.
#include "SkinFiles.h"
#include "USkinFiles.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <array>
#include <cstdlib>

namespace quorvane::skintest {
namespace {

struct DoubleCase {
    const char* name;
    const char* file;  // the ordinary picture; its dense one is <stem>@2x.<ext>
    // Share of 2 x 2 blocks of the dense picture whose pixels differ visibly
    // (a doubled picture has next to none): the least a real drawing shows.
    double detail;
};

QImage Load(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix();
    const QImage image = suffix == QLatin1String("jpg") ? SkinJpeg(name) : SkinImage(name);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Each 2 x 2 block averaged into one pixel.
QImage HalfSize(const QImage& dense)
{
    QImage half(dense.width() / 2, dense.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = dense.pixel(2 * x + dx, 2 * y + dy);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            half.setPixel(x, y, qRgb(r / 4, g / 4, b / 4));
        }
    }
    return half;
}

double MeanDistance(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += ChannelDistance(a.pixelColor(x, y), b.pixelColor(x, y));
    return sum / (double(a.width()) * a.height());
}

// Blocks with a visible step inside them: edges the dense picture draws finer
// than the ordinary one can.
double DetailedBlocks(const QImage& dense)
{
    constexpr int Step = 48;
    int detailed = 0;
    const int blocks = (dense.width() / 2) * (dense.height() / 2);
    for (int y = 0; y + 1 < dense.height(); y += 2) {
        for (int x = 0; x + 1 < dense.width(); x += 2) {
            const QColor first = dense.pixelColor(x, y);
            const int inside = std::max({ChannelDistance(first, dense.pixelColor(x + 1, y)),
                                         ChannelDistance(first, dense.pixelColor(x, y + 1)),
                                         ChannelDistance(first, dense.pixelColor(x + 1, y + 1))});
            if (inside >= Step)
                ++detailed;
        }
    }
    return double(detailed) / blocks;
}

QImage Doubled(const QImage& picture)
{
    return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

class SkinDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(SkinDouble, IsTheSameDrawingAtTwiceThePixels)
{
    const QString file = QString::fromUtf8(GetParam().file);
    const QImage picture = Load(file);
    const QImage dense = Load(DoubleName(file));
    ASSERT_FALSE(picture.isNull());
    ASSERT_FALSE(dense.isNull()) << qPrintable(DoubleName(file)) << " is not embedded";
    ASSERT_EQ(dense.size(), picture.size() * 2);
    // Same shapes, colours and places: halved, it is the ordinary picture up
    // to antialiasing, hinting of the glyphs and JPEG.
    EXPECT_LT(MeanDistance(HalfSize(dense), picture), 12.0);
}

TEST_P(SkinDouble, HasDetailOfItsOwnNotDoubledPixels)
{
    const QString file = QString::fromUtf8(GetParam().file);
    const QImage dense = Load(DoubleName(file));
    ASSERT_FALSE(dense.isNull());
    const double detail = DetailedBlocks(dense);
    EXPECT_GE(detail, GetParam().detail);
    // The measure itself tells a doubled picture apart.
    EXPECT_LT(DetailedBlocks(Doubled(Load(file))), detail / 4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Skin, SkinDouble,
    ::testing::Values(DoubleCase{"TitleBand", "title.jpg", 0.0005},
                      DoubleCase{"CloseButton", "close.jpg", 0.02},
                      DoubleCase{"SalaryButton", "salary.jpg", 0.02},
                      DoubleCase{"BonusButton", "bonus.jpg", 0.02},
                      DoubleCase{"AnnualTile", "annual.jpg", 0.02},
                      DoubleCase{"TaxTable", "taxtable.jpg", 0.02},
                      DoubleCase{"AnnualTable", "annualtable.jpg", 0.02},
                      DoubleCase{"CalculateButton", "calc.jpg", 0.02},
                      DoubleCase{"ResetButton", "reset.jpg", 0.02},
                      DoubleCase{"ReverseButton", "reverse.jpg", 0.02},
                      DoubleCase{"FillInButton", "fillin.jpg", 0.02},
                      DoubleCase{"TopButtonList", "imglist_top.png", 0.01},
                      DoubleCase{"PanelButtonList", "imglist_btn.png", 0.01},
                      DoubleCase{"AnnualTileList", "imglist_annual.png", 0.01},
                      DoubleCase{"FillInButtonList", "imglist_fillin.png", 0.01}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Plain pictures whose dense look has no finer detail to show (flat colour,
// edges on whole pixels), only the size.
TEST(SkinDoublePlain, AreTwiceTheirSize)
{
    for (const char* file : {"body.jpg", "bottom.jpg", "mini.jpg"}) {
        const QImage picture = Load(QString::fromUtf8(file));
        const QImage dense = Load(DoubleName(QString::fromUtf8(file)));
        ASSERT_FALSE(dense.isNull()) << file;
        EXPECT_EQ(dense.size(), picture.size() * 2) << file;
        EXPECT_LT(MeanDistance(HalfSize(dense), picture), 4.0) << file;
    }
}

// The title icon at 2x is the icon's own 32-pixel image, not the 16 doubled.
TEST(SkinDoublePlain, TitleIconIsTheLargerImage)
{
    const QImage dense = SkinImage(QStringLiteral("icon_16@2x.png"));
    ASSERT_EQ(dense.size(), QSize(32, 32));
    EXPECT_EQ(dense.convertToFormat(QImage::Format_ARGB32),
              SkinImage(QStringLiteral("icon_32.png")).convertToFormat(QImage::Format_ARGB32));
}

struct TableRulesCase {
    const char* name;
    const char* file;  // the dense picture
    int y;             // a row of the layout inside the table, clear of text at the rules
};

class SkinDoubleTable : public ::testing::TestWithParam<TableRulesCase> {};

// One rule of the layout is two whole dark device pixels at 2x, between white
// pixels: crisp, neither blurred over three columns nor thinned to grey. Both
// tables have their vertical rules on the same columns.
TEST_P(SkinDoubleTable, RulesAreWholeDevicePixels)
{
    constexpr std::array<int, 5> RuleX{2, 48, 261, 334, 429};
    const QImage dense = Load(QString::fromUtf8(GetParam().file));
    ASSERT_FALSE(dense.isNull());
    const int y = 2 * GetParam().y;
    for (int x : RuleX) {
        for (int column : {2 * x, 2 * x + 1})
            EXPECT_LT(qGray(dense.pixel(column, y)), 60) << "rule " << x << " column " << column;
        for (int column : {2 * x - 1, 2 * x + 2})
            EXPECT_GT(qGray(dense.pixel(column, y)), 170) << "beside rule " << x << " column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Skin, SkinDoubleTable,
                         ::testing::Values(TableRulesCase{"TaxTable", "taxtable@2x.jpg", 20},
                                           TableRulesCase{"AnnualTable", "annualtable@2x.jpg", 51}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane::skintest
