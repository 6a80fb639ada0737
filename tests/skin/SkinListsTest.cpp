// SPDX-License-Identifier: GPL-3.0-or-later
// The image lists: PNG strips with alpha, their images side by side, the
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
                                           ListCase{"PanelButtons", "imglist_btn.png", 75, 29, 6},
                                           ListCase{"AnnualTile", "imglist_annual.png", 94, 94, 3},
                                           ListCase{"FillInButton", "imglist_fillin.png", 60, 24, 2}),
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
                      LayoutPictureCase{"ReverseIsImage4", "reverse.jpg", "imglist_btn.png", 75, 29, 4},
                      LayoutPictureCase{"AnnualIsImage0", "annual.jpg", "imglist_annual.png", 94, 94, 0},
                      LayoutPictureCase{"FillInIsImage0", "fillin.jpg", "imglist_fillin.png", 60, 24, 0}),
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
    const char* list;
    QSize cell;
    int index;
    QColor middle;  // fill halfway down
    QColor caption;
    QRect captionBox;  // where all of the caption's ink lies
};

class SkinPanelButton : public ::testing::TestWithParam<PanelLookCase> {};

TEST_P(SkinPanelButton, IsARoundedButtonWithItsCaptionInPlace)
{
    const PanelLookCase& c = GetParam();
    const QImage look = ListImage(SkinImage(QString::fromUtf8(c.list)), c.cell, c.index);
    ASSERT_EQ(look.size(), c.cell);
    const int right = c.cell.width() - 1;
    const int bottomRow = c.cell.height() - 1;
    const int midX = c.cell.width() / 2;
    const int midY = c.cell.height() / 2;
    for (const QPoint p : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottomRow), QPoint(right, bottomRow)})
        EXPECT_EQ(look.pixelColor(p), QColor(Qt::white)) << "corner " << p.x() << "," << p.y();
    EXPECT_LE(ChannelDistance(look.pixelColor(5, midY), c.middle), 12);

    // The outline is darker than the fill beside it, and darkest along the bottom.
    const int top = qGray(look.pixelColor(midX, 0).rgb());
    const int bottom = qGray(look.pixelColor(midX, bottomRow).rgb());
    const int left = qGray(look.pixelColor(0, midY).rgb());
    EXPECT_LT(top, qGray(look.pixelColor(midX, 2).rgb()));
    EXPECT_LT(bottom, qGray(look.pixelColor(midX, bottomRow - 2).rgb()));
    EXPECT_LT(left, qGray(look.pixelColor(2, midY).rgb()));
    EXPECT_LT(bottom, top);
    EXPECT_LT(bottom, left);

    // Caption ink: pixels close to the caption colour, all inside the caption's
    // box and filling most of it (two characters of about 29 x 14). The search
    // keeps off the outline, whose dark gold is near the caption's brown.
    QRect ink;
    for (int y = 3; y < look.height() - 3; ++y)
        for (int x = 3; x < look.width() - 3; ++x)
            if (ChannelDistance(look.pixelColor(x, y), c.caption) <= 40)
                ink |= QRect(x, y, 1, 1);
    EXPECT_TRUE(c.captionBox.contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_GE(ink.width(), 27);
    EXPECT_GE(ink.height(), 13);
}

const QColor Gold(0xED, 0xCB, 0x50);
const QColor Orange(0xEF, 0xB0, 0x4F);
const QColor OnGold(0x76, 0x55, 0x04);
const QColor OnOrange(0x55, 0x41, 0x06);
const QSize Panel(75, 29);
const QSize Small(60, 24);
// Columns 21 to 50 and rows 8 to 21 of the panel buttons; on the small button
// centred across (as many columns left of the ink as right of it) and on rows 5 to 19.
const QRect PanelCaption(QPoint(21, 8), QPoint(50, 21));
const QRect SmallCaption(QPoint(15, 5), QPoint(44, 19));

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Skin, SkinPanelButton,
    ::testing::Values(PanelLookCase{"CalculateResting", "imglist_btn.png", Panel, 0, Gold, OnGold, PanelCaption},
                      PanelLookCase{"CalculatePressed", "imglist_btn.png", Panel, 1, Orange, OnOrange, PanelCaption},
                      PanelLookCase{"ResetResting", "imglist_btn.png", Panel, 2, Gold, OnGold, PanelCaption},
                      PanelLookCase{"ResetPressed", "imglist_btn.png", Panel, 3, Orange, OnOrange, PanelCaption},
                      PanelLookCase{"ReverseResting", "imglist_btn.png", Panel, 4, Gold, OnGold, PanelCaption},
                      PanelLookCase{"ReversePressed", "imglist_btn.png", Panel, 5, Orange, OnOrange, PanelCaption},
                      PanelLookCase{"FillInResting", "imglist_fillin.png", Small, 0, Gold, OnGold, SmallCaption},
                      PanelLookCase{"FillInPressed", "imglist_fillin.png", Small, 1, Orange, OnOrange, SmallCaption}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The tile of the current rules stands on the title band at (202, 26) in
// every look: its two outermost rings of pixels are the band's own, so neither
// pressing it nor pointing at it shows a seam.
class SkinAnnualTile : public ::testing::TestWithParam<int> {};

TEST_P(SkinAnnualTile, ContinuesTheTitleBandAtItsEdges)
{
    const QImage title = SkinJpeg(QStringLiteral("title.jpg"));
    const QImage look = ListImage(SkinImage(QStringLiteral("imglist_annual.png")), QSize(94, 94), GetParam());
    ASSERT_FALSE(title.isNull() || look.isNull());
    const QPoint place(202, 26);
    for (int i = 0; i < 94; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 1), QPoint(i, 92), QPoint(i, 93), QPoint(0, i),
                               QPoint(1, i), QPoint(92, i), QPoint(93, i)})
            ASSERT_LE(ChannelDistance(look.pixelColor(p), title.pixelColor(p + place)), FlatTolerance)
                << p.x() << "," << p.y();
    }
}

const char* const AnnualLooks[] = {"Resting", "Pressed", "UnderThePointer"};

INSTANTIATE_TEST_SUITE_P(Skin, SkinAnnualTile, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(AnnualLooks[info.param]); });

// Mean grey of the calendar and its surroundings, above the caption.
double EmblemGrey(const QImage& look)
{
    double sum = 0;
    int count = 0;
    for (int y = 6; y < 72; ++y) {
        for (int x = 16; x < 78; ++x) {
            sum += qGray(look.pixel(x, y));
            ++count;
        }
    }
    return sum / count;
}

TEST(SkinAnnualTileLooks, PressedIsDarkerAndPointedAtLighterThanResting)
{
    const QImage strip = SkinImage(QStringLiteral("imglist_annual.png"));
    ASSERT_FALSE(strip.isNull());
    const double resting = EmblemGrey(ListImage(strip, QSize(94, 94), 0));
    const double pressed = EmblemGrey(ListImage(strip, QSize(94, 94), 1));
    const double lit = EmblemGrey(ListImage(strip, QSize(94, 94), 2));
    EXPECT_LT(pressed, resting - 10);
    EXPECT_GT(lit, resting + 5);
}

}  // namespace
}  // namespace quorvane::skintest
