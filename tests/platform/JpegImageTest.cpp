// SPDX-License-Identifier: GPL-3.0-or-later
// DecodeJpeg: good files decode to RGB888 at their size and colours; damaged
// files give nothing and never stop the program.
#include "TestPictures.h"
#include "UJpegImage.h"

#include <QBuffer>
#include <QPainter>
#include <QRegion>
#include <QtTest>
#include <utility>

using namespace quorvane;

namespace {

// Left half one colour, right half another: shows that columns come out in order.
QImage TwoHalves(int width, int height, QColor left, QColor right)
{
    QImage image = test::FlatImage(width, height, right);
    QPainter(&image).fillRect(0, 0, width / 2, height, left);
    return image;
}

// Fine detail makes the compressed scan much longer than the tables before it,
// so cutting the file in half cuts the scan, not the header.
QImage Checkerboard(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

bool Near(QRgb actual, QColor expected, int tolerance)
{
    return qAbs(qRed(actual) - expected.red()) <= tolerance &&
           qAbs(qGreen(actual) - expected.green()) <= tolerance &&
           qAbs(qBlue(actual) - expected.blue()) <= tolerance;
}

// Colours that change from pixel to pixel in both directions, so that any
// shift or mix-up of rows, columns or blocks shows.
QImage Detailed(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * x + y * 11) % 256, (x ^ y) * 5 % 256));
    return image;
}

QByteArray PngFile()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    test::FlatImage(8, 8, Qt::red).save(&buffer, "PNG");
    return png;
}

}  // namespace

class JpegImageTest : public QObject {
    Q_OBJECT
private slots:
    void decodesGoodFiles_data();
    void decodesGoodFiles();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void decodesOnlyTheRegion_data();
    void decodesOnlyTheRegion();
    void refusesRegionsOutsideThePicture();
};

// clang-format off
void JpegImageTest::decodesGoodFiles_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("left");   // expected near (2, middle row)
    QTest::addColumn<QColor>("right");  // expected near (width - 3, middle row)

    const QColor sky(0x4B, 0xC6, 0xFF), red(0xD5, 0x3F, 0x27), white(Qt::white), navy(0x14, 0x33, 0x6C);
    QTest::newRow("button size, sky blue and red halves") << test::EncodeJpeg(TwoHalves(30, 30, sky, red), 100) << QSize(30, 30) << sky << red;
    QTest::newRow("sizes that are no multiple of the 8-pixel block") << test::EncodeJpeg(TwoHalves(75, 29, white, navy), 100) << QSize(75, 29) << white << navy;
    QTest::newRow("grey file comes out grey in colour format") << test::EncodeJpeg(TwoHalves(16, 16, QColor(40, 40, 40), QColor(200, 200, 200)), 100, true) << QSize(16, 16) << QColor(40, 40, 40) << QColor(200, 200, 200);
}
// clang-format on

void JpegImageTest::decodesGoodFiles()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, size);
    QFETCH(QColor, left);
    QFETCH(QColor, right);

    const std::optional<QImage> image = DecodeJpeg(jpeg);
    QVERIFY(image.has_value());
    QCOMPARE(image->size(), size);
    QCOMPARE(image->format(), QImage::Format_RGB888);
    const int y = size.height() / 2;
    const int tolerance = 4;  // quality 100 still rounds through YCbCr
    QVERIFY2(Near(image->pixel(2, y), left, tolerance), "left half");
    QVERIFY2(Near(image->pixel(size.width() - 3, y), right, tolerance), "right half");
}

// clang-format off
void JpegImageTest::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("jpeg");

    const QByteArray good = test::EncodeJpeg(Checkerboard(128), 90);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("not a picture at all");
    QTest::newRow("a PNG file") << PngFile();
    QTest::newRow("start marker only") << QByteArray("\xFF\xD8", 2);
    QTest::newRow("cut in the middle of the scan") << good.left(good.size() / 2);
    QTest::newRow("cut before the last two bytes") << good.left(good.size() - 2);
}
// clang-format on

void JpegImageTest::refusesDamagedFiles()
{
    QFETCH(QByteArray, jpeg);
    QVERIFY(!DecodeJpeg(jpeg).has_value());
}

// clang-format off
void JpegImageTest::decodesOnlyTheRegion_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QRegion>("region");

    // At full colour resolution (as the skin's pictures) rows are skipped and
    // columns cut away; halved colour (libjpeg's default 4:2:0) is smoothed
    // across block edges and is read whole down to the last row asked for.
    const QByteArray full = test::EncodeJpeg(Detailed(233, 117), 95, false, true);
    const QByteArray halved = test::EncodeJpeg(Detailed(233, 117), 95);
    const QByteArray grey = test::EncodeJpeg(Detailed(75, 29), 90, true);
    const QRegion frame = QRegion(0, 0, 233, 110) - QRegion(8, 3, 213, 96);
    const QRegion scattered = QRegion(5, 9, 30, 13) + QRegion(101, 50, 77, 3) + QRegion(117, 100, 1, 1);
    for (const auto& [name, jpeg] : {std::pair{"full colour", full}, std::pair{"halved colour", halved}}) {
        QTest::addRow("%s, frame around a cover, bottom rows left out", name) << jpeg << frame;
        QTest::addRow("%s, whole picture", name) << jpeg << QRegion(0, 0, 233, 117);
        QTest::addRow("%s, one pixel in the middle", name) << jpeg << QRegion(117, 58, 1, 1);
        QTest::addRow("%s, last row and last column", name) << jpeg << (QRegion(0, 116, 233, 1) + QRegion(232, 0, 1, 117));
        QTest::addRow("%s, bands not on block edges", name) << jpeg << scattered;
        QTest::addRow("%s, two rectangles in one band of columns", name) << jpeg << (QRegion(13, 2, 40, 5) + QRegion(13, 70, 40, 30));
    }
    QTest::newRow("grey picture, right strip") << grey << QRegion(70, 0, 5, 29);
    QTest::newRow("empty region") << full << QRegion();
}
// clang-format on

void JpegImageTest::decodesOnlyTheRegion()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QRegion, region);

    const std::optional<QImage> whole = DecodeJpeg(jpeg);
    QVERIFY(whole.has_value());
    const std::optional<std::vector<TPicturePiece>> pieces = DecodeJpegRegion(jpeg, region);
    QVERIFY(pieces.has_value());
    QRegion covered;
    for (const TPicturePiece& piece : *pieces) {
        QCOMPARE(piece.Pixels.size(), piece.Rect.size());
        QCOMPARE(piece.Pixels.format(), QImage::Format_RGB888);
        QCOMPARE(piece.Pixels, whole->copy(piece.Rect));
        QVERIFY2(!covered.intersects(piece.Rect), "pieces overlap");
        covered += piece.Rect;
    }
    QCOMPARE(covered, region);
}

void JpegImageTest::refusesRegionsOutsideThePicture()
{
    const QByteArray jpeg = test::EncodeJpeg(Detailed(40, 20), 90);
    QVERIFY(!DecodeJpegRegion(jpeg, QRegion(30, 0, 11, 5)).has_value());
    QVERIFY(!DecodeJpegRegion(jpeg, QRegion(0, 15, 5, 6)).has_value());
    QVERIFY(!DecodeJpegRegion(jpeg.left(jpeg.size() / 2), QRegion(0, 15, 5, 5)).has_value());
    QVERIFY(!DecodeJpegRegion(QByteArray(), QRegion(0, 0, 1, 1)).has_value());
}

QTEST_MAIN(JpegImageTest)
#include "JpegImageTest.moc"
