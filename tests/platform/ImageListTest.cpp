// SPDX-License-Identifier: GPL-3.0-or-later
// TImageList cuts its images from a strip and draws them through their
// alpha; ShowListImage swaps a control's picture for one of them.
#include "UImageList.h"
#include "UImage.h"

#include <QtTest>

using namespace quorvane;

namespace {

constexpr int CellWidth = 3;
constexpr int CellHeight = 2;
constexpr int ImageCount = 6;
const QColor Untouched(Qt::magenta);  // what a bitmap holds before drawing

QColor CellColour(int index)
{
    return QColor(40 * index + 10, 20, 200);
}

// A strip of six flat images, opaque but for pixel (1, 0) of image 5, which is
// transparent.
QImage Strip()
{
    QImage strip(ImageCount * CellWidth, CellHeight, QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            strip.setPixelColor(x, y, CellColour(x / CellWidth));
    strip.setPixelColor(5 * CellWidth + 1, 0, Qt::transparent);
    return strip;
}

TImageList MakeList()
{
    return TImageList(CellWidth, CellHeight, ImageCount, Strip());
}

QImage UntouchedBitmap(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(Untouched);
    return bitmap;
}

}  // namespace

class ImageListTest : public QObject {
    Q_OBJECT
private slots:
    void drawsImageThroughItsAlpha_data();
    void drawsImageThroughItsAlpha();
    void refusesIndexOutsideList_data();
    void refusesIndexOutsideList();
    void showListImageSwapsPicture_data();
    void showListImageSwapsPicture();
    void cutsItsImagesWhenFirstDrawn();
};

// clang-format off
void ImageListTest::drawsImageThroughItsAlpha_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");          // the colour of the image's cell
    QTest::addColumn<QList<QPoint>>("keptOut");  // its transparent pixels

    QTest::newRow("image 0, the strip's first") << 0 << CellColour(0) << QList<QPoint>{};
    QTest::newRow("image 3 from the middle") << 3 << CellColour(3) << QList<QPoint>{};
    QTest::newRow("image 5 with one transparent pixel") << 5 << CellColour(5) << QList<QPoint>{{1, 0}};
}
// clang-format on

void ImageListTest::drawsImageThroughItsAlpha()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QFETCH(QList<QPoint>, keptOut);

    TImageList list = MakeList();
    QImage bitmap = UntouchedBitmap(5, 4);  // larger than an image: the rest stays as it was
    QVERIFY(list.Draw(bitmap, index));
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const bool inImage = x < CellWidth && y < CellHeight && !keptOut.contains(QPoint(x, y));
            QCOMPARE(bitmap.pixelColor(x, y), inImage ? colour : Untouched);
        }
    }
}

// clang-format off
void ImageListTest::refusesIndexOutsideList_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("minus one") << -1;
    QTest::newRow("the count") << ImageCount;
    QTest::newRow("a cell past the images") << 7;
}
// clang-format on

void ImageListTest::refusesIndexOutsideList()
{
    QFETCH(int, index);
    QImage bitmap = UntouchedBitmap(CellWidth, CellHeight);
    QVERIFY(!MakeList().Draw(bitmap, index));
    QCOMPARE(bitmap, UntouchedBitmap(CellWidth, CellHeight));
}

// clang-format off
void ImageListTest::showListImageSwapsPicture_data()
{
    QTest::addColumn<bool>("withList");
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("pictureSize");  // empty: the control shows no picture
    QTest::addColumn<QSize>("controlSize");
    QTest::addColumn<QColor>("topLeft");

    const QSize layout(50, 40);  // the control's layout picture and size before the swap
    QTest::newRow("image 1: bitmap of the list's image size") << true << 1 << QSize(3, 2) << QSize(3, 2) << CellColour(1);
    QTest::newRow("last image") << true << 5 << QSize(3, 2) << QSize(3, 2) << CellColour(5);
    QTest::newRow("index -1: empty picture, size kept") << true << -1 << QSize() << layout << QColor();
    QTest::newRow("index equal to the count: empty picture") << true << ImageCount << QSize() << layout << QColor();
    QTest::newRow("no list: empty picture") << false << 0 << QSize() << layout << QColor();
}
// clang-format on

void ImageListTest::showListImageSwapsPicture()
{
    QFETCH(bool, withList);
    QFETCH(int, index);
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, controlSize);
    QFETCH(QColor, topLeft);

    TImageList list = MakeList();
    TImage image;
    image.SetAutoSize(true);
    image.SetPicture(QImage(50, 40, QImage::Format_RGB32));
    ShowListImage(&image, withList ? &list : nullptr, index);

    QCOMPARE(image.Picture().isNull(), pictureSize.isEmpty());
    QCOMPARE(image.size(), controlSize);
    if (!pictureSize.isEmpty()) {
        QCOMPARE(image.Picture().size(), pictureSize);
        QCOMPARE(image.Picture().pixelColor(0, 0), topLeft);
    }
}

// A list given its strip later reads it the first time one of its images is
// drawn, once for all its copies, and draws what a list given it at once
// draws.
void ImageListTest::cutsItsImagesWhenFirstDrawn()
{
    int loads = 0;
    TImageList list(CellWidth, CellHeight, ImageCount, [&] {
        ++loads;
        return Strip();
    });
    TImageList copy = list;
    QCOMPARE(list.Count(), ImageCount);
    QCOMPARE(list.Width(), CellWidth);
    QImage outside = UntouchedBitmap(CellWidth, CellHeight);
    QVERIFY(!list.Draw(outside, ImageCount));
    QCOMPARE(loads, 0);

    for (int index = 0; index < ImageCount; ++index)
        QCOMPARE(copy.Look(index).Base(), MakeList().Look(index).Base());
    QImage bitmap = UntouchedBitmap(CellWidth, CellHeight);
    QVERIFY(list.Draw(bitmap, 5));
    QCOMPARE(loads, 1);
}

QTEST_MAIN(ImageListTest)
#include "ImageListTest.moc"
