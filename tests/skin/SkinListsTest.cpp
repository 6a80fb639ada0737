// SPDX-License-Identifier: GPL-3.0-or-later
// The image lists: two PNG strips with alpha, their images side by side, the
// looks in them, and the layout pictures that must look like them.
#include "SkinFiles.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>

namespace quorvane::skintest {
namespace {

const QColor Outline(0x00, 0x75, 0xAA);

// The colour type in a PNG file's header (its first chunk, IHDR): 6 is
// red, green, blue and alpha.
int PngColourType(const QByteArray& png)
{
    return static_cast<unsigned char>(png.at(25));
}

// Image i of a list, cut from its strip.
QImage ListImage(const QImage& strip, QSize cell, int index)
{
    return strip.copy(QRect(QPoint(index * cell.width(), 0), cell));
}

struct ListCase {
    const char* name;
    const char* file;
    int cellWidth;
    int cellHeight;
    int count;
};

class SkinImageList : public ::testing::TestWithParam<ListCase> {};

TEST_P(SkinImageList, IsAStripOfItsImagesEveryPixelOpaque)
{
    const ListCase& c = GetParam();
    const QByteArray bytes = ResourceBytes(QString::fromUtf8(c.file));
    ASSERT_GE(bytes.size(), 33);
    ASSERT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(PngColourType(bytes), 6);

    const QImage strip = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(strip.size(), QSize(c.count * c.cellWidth, c.cellHeight));
    // Every pixel of every image is drawn.
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            ASSERT_EQ(qAlpha(strip.pixel(x, y)), 255) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Skin, SkinImageList,
                         ::testing::Values(ListCase{"TopButtons", "imglist_top.png", 30, 30, 4},
                                           ListCase{"PanelButtons", "imglist_btn.png", 75, 29, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LayoutPictureCase {
    const char* name;
    const char* jpeg;
    const char* list;
    int cellWidth;
    int cellHeight;
    int index;
};

class SkinLayoutPicture : public ::testing::TestWithParam<LayoutPictureCase> {};

TEST_P(SkinLayoutPicture, LooksLikeItsListImage)
{
    const LayoutPictureCase& c = GetParam();
    const QImage picture = SkinJpeg(QString::fromUtf8(c.jpeg));
    const QImage grid = SkinImage(QString::fromUtf8(c.list));
    ASSERT_FALSE(picture.isNull() || grid.isNull());
    const QImage image = ListImage(grid, QSize(c.cellWidth, c.cellHeight), c.index);
    ASSERT_EQ(picture.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_LE(ChannelDistance(picture.pixelColor(x, y), image.pixelColor(x, y)), EdgeTolerance)
                << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Skin, SkinLayoutPicture,
    ::testing::Values(LayoutPictureCase{"CloseIsImage0", "close.jpg", "imglist_top.png", 30, 30, 0},
                      LayoutPictureCase{"MinimiseIsImage2", "mini.jpg", "imglist_top.png", 30, 30, 2},
                      LayoutPictureCase{"CalculateIsImage0", "calc.jpg", "imglist_btn.png", 75, 29, 0},
                      LayoutPictureCase{"ResetIsImage2", "reset.jpg", "imglist_btn.png", 75, 29, 2},
                      LayoutPictureCase{"ReverseIsImage4", "reverse.jpg", "imglist_btn.png", 75, 29, 4}),
    [](const auto& info) { return std::string(info.param.name); });

bool IsWhitish(QColor c)
{
    return c.red() >= 200 && c.green() >= 200 && c.blue() >= 200;
}

struct TopLookCase {
    const char* name;
    int index;
    bool cross;   // the close button's cross, else the minimise bar
    QColor flat;  // the hover looks' colour; invalid for the normal looks
    bool outlineTop;
    bool outlineRight;
};

class SkinTopButton : public ::testing::TestWithParam<TopLookCase> {};

TEST_P(SkinTopButton, DrawsItsWhiteSignInItsBox)
{
    const TopLookCase& c = GetParam();
    const QImage look = ListImage(SkinImage(QStringLiteral("imglist_top.png")), QSize(30, 30), c.index);
    if (c.cross) {
        // Pixels 10 to 21 across and 10 to 20 down: white at the corners and the centre, not beyond.
        for (const QPoint p :
             {QPoint(10, 10), QPoint(21, 10), QPoint(10, 20), QPoint(21, 20), QPoint(15, 15)})
            EXPECT_TRUE(IsWhitish(look.pixelColor(p))) << p.x() << "," << p.y();
        for (int i = 8; i <= 22; ++i) {
            for (const QPoint p : {QPoint(9, i), QPoint(22, i), QPoint(i, 9), QPoint(i, 21)})
                EXPECT_FALSE(IsWhitish(look.pixelColor(p))) << p.x() << "," << p.y();
        }
    } else {
        // Pixels 9 to 21 across on rows 20 and 21, all white; none around them.
        for (int y = 19; y <= 22; ++y) {
            for (int x = 8; x <= 22; ++x) {
                const bool inBar = x >= 9 && x <= 21 && y >= 20 && y <= 21;
                EXPECT_EQ(look.pixelColor(x, y) == QColor(Qt::white), inBar) << x << "," << y;
            }
        }
    }
    if (c.flat.isValid()) {
        for (const QPoint p : {QPoint(2, 2), QPoint(27, 27), QPoint(15, 0), QPoint(29, 15)})
            EXPECT_EQ(look.pixelColor(p), c.flat) << p.x() << "," << p.y();
    }
    EXPECT_EQ(look.pixelColor(15, 0) == Outline, c.outlineTop);
    EXPECT_EQ(look.pixelColor(29, 15) == Outline, c.outlineRight);
}

INSTANTIATE_TEST_SUITE_P(
    Skin, SkinTopButton,
    ::testing::Values(TopLookCase{"CloseNormal", 0, true, QColor(), true, true},
                      TopLookCase{"CloseHoverFlatRed", 1, true, QColor(0xD5, 0x3F, 0x27), false, false},
                      TopLookCase{"MinimiseNormal", 2, false, QColor(), true, false},
                      TopLookCase{"MinimiseHoverFlatBlue", 3, false, QColor(0x3A, 0x95, 0xDE), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PanelLookCase {
    const char* name;
    int index;
    QColor middle;  // fill halfway down
    QColor caption;
};

class SkinPanelButton : public ::testing::TestWithParam<PanelLookCase> {};

TEST_P(SkinPanelButton, IsARoundedButtonWithItsCaptionInPlace)
{
    const PanelLookCase& c = GetParam();
    const QImage look = ListImage(SkinImage(QStringLiteral("imglist_btn.png")), QSize(75, 29), c.index);
    for (const QPoint p : {QPoint(0, 0), QPoint(74, 0), QPoint(0, 28), QPoint(74, 28)})
        EXPECT_EQ(look.pixelColor(p), QColor(Qt::white)) << "corner " << p.x() << "," << p.y();
    EXPECT_LE(ChannelDistance(look.pixelColor(5, 14), c.middle), 12);

    // The outline is darker than the fill beside it, and darkest along the bottom.
    const int top = qGray(look.pixelColor(37, 0).rgb());
    const int bottom = qGray(look.pixelColor(37, 28).rgb());
    const int left = qGray(look.pixelColor(0, 14).rgb());
    EXPECT_LT(top, qGray(look.pixelColor(37, 2).rgb()));
    EXPECT_LT(bottom, qGray(look.pixelColor(37, 26).rgb()));
    EXPECT_LT(left, qGray(look.pixelColor(2, 14).rgb()));
    EXPECT_LT(bottom, top);
    EXPECT_LT(bottom, left);

    // Caption ink: pixels close to the caption colour, all on columns 21 to 50
    // and rows 8 to 21, filling most of that box. The search keeps off the
    // outline, whose dark gold is near the caption's brown.
    QRect ink;
    for (int y = 3; y < look.height() - 3; ++y)
        for (int x = 3; x < look.width() - 3; ++x)
            if (ChannelDistance(look.pixelColor(x, y), c.caption) <= 40)
                ink |= QRect(x, y, 1, 1);
    EXPECT_TRUE(QRect(QPoint(21, 8), QPoint(50, 21)).contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_GE(ink.width(), 27);
    EXPECT_GE(ink.height(), 13);
}

const QColor Gold(0xED, 0xCB, 0x50);
const QColor Orange(0xEF, 0xB0, 0x4F);
const QColor OnGold(0x76, 0x55, 0x04);
const QColor OnOrange(0x55, 0x41, 0x06);

INSTANTIATE_TEST_SUITE_P(Skin, SkinPanelButton,
                         ::testing::Values(PanelLookCase{"CalculateResting", 0, Gold, OnGold},
                                           PanelLookCase{"CalculatePressed", 1, Orange, OnOrange},
                                           PanelLookCase{"ResetResting", 2, Gold, OnGold},
                                           PanelLookCase{"ResetPressed", 3, Orange, OnOrange},
                                           PanelLookCase{"ReverseResting", 4, Gold, OnGold},
                                           PanelLookCase{"ReversePressed", 5, Orange, OnOrange}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane::skintest
