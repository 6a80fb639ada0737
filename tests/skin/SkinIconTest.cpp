// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: seven RGBA images of the red seal as PNG resources,
// and the Windows icon file that holds all seven.
#include "SkinFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <set>

namespace quorvane::skintest {
namespace {

class SkinIconImage : public ::testing::TestWithParam<int> {};

TEST_P(SkinIconImage, IsARedSealWithTransparentCornersAndGaps)
{
    const int side = GetParam();
    const QImage icon = SkinImage(QStringLiteral("icon_%1.png").arg(side));
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.size(), QSize(side, side));
    ASSERT_TRUE(icon.hasAlphaChannel());
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);

    // The corners are rounded off: the very corner pixel is at least partly clear.
    EXPECT_LT(qAlpha(argb.pixel(0, 0)), 255);
    EXPECT_LT(qAlpha(argb.pixel(side - 1, side - 1)), 255);

    int clear = 0;
    int sealRed = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb p = argb.pixel(x, y);
            clear += qAlpha(p) == 0;
            sealRed += qAlpha(p) == 255 && ChannelDistance(QColor(p), QColor(0xE6, 0x00, 0x12)) <= 2;
        }
    }
    // Between the strokes inside the frame: the middle of the seal has clear pixels.
    EXPECT_GT(clear, side * side / 10);
    EXPECT_GT(sealRed, side * side / 4);
}

INSTANTIATE_TEST_SUITE_P(Skin, SkinIconImage, ::testing::Values(256, 128, 96, 48, 32, 24, 16),
                         [](const auto& info) { return "Side" + std::to_string(info.param); });

// app.ico: a directory of seven 32-bit images, 256 stored as PNG, the others
// as DIBs of doubled height (colour rows plus the AND mask).
TEST(SkinIconFile, HoldsTheSevenSizesAt32Bits)
{
    QFile file(QStringLiteral(QUORVANE_SKIN_DIR "/app.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    ASSERT_GE(ico.size(), 6);
    const char* bytes = ico.constData();
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes), 0);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 2), 1);  // icon, not cursor
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    ASSERT_EQ(count, 7);
    ASSERT_GE(ico.size(), 6 + 16 * count);

    std::set<int> sides;
    for (int i = 0; i < count; ++i) {
        const char* entry = bytes + 6 + 16 * i;
        const int side = quint8(entry[0]) == 0 ? 256 : quint8(entry[0]);
        sides.insert(side);
        EXPECT_EQ(quint8(entry[1]), quint8(entry[0]));
        EXPECT_EQ(qFromLittleEndian<quint16>(entry + 6), 32);
        const quint32 size = qFromLittleEndian<quint32>(entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        ASSERT_LE(qint64(offset) + size, ico.size()) << "image " << side;
        const QByteArray image = ico.mid(offset, size);
        if (side == 256) {
            EXPECT_TRUE(image.startsWith("\x89PNG\r\n\x1a\n"));
            EXPECT_EQ(QImage::fromData(image, "PNG").size(), QSize(256, 256));
        } else {
            ASSERT_GE(image.size(), 40);
            EXPECT_EQ(qFromLittleEndian<qint32>(image.constData() + 4), side);
            EXPECT_EQ(qFromLittleEndian<qint32>(image.constData() + 8), 2 * side);
            EXPECT_EQ(qFromLittleEndian<quint16>(image.constData() + 14), 32);
            const int maskStride = (side + 31) / 32 * 4;
            EXPECT_EQ(image.size(), 40 + side * side * 4 + maskStride * side);
        }
    }
    EXPECT_EQ(sides, (std::set<int>{256, 128, 96, 48, 32, 24, 16}));
}

}  // namespace
}  // namespace quorvane::skintest
