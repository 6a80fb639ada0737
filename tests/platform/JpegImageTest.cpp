// SPDX-License-Identifier: GPL-3.0-or-later
// DecodeJpeg: good files decode to RGB32 at their size and colours; damaged
// files give nothing and never stop the program.
#include "TestPictures.h"
#include "UJpegImage.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>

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
};

void JpegImageTest::decodesGoodFiles_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("left");   // expected near (2, middle row)
    QTest::addColumn<QColor>("right");  // expected near (width - 3, middle row)

    const QColor sky(0x4B, 0xC6, 0xFF), red(0xD5, 0x3F, 0x27), white(Qt::white), navy(0x14, 0x33, 0x6C);
    QTest::newRow("button size, sky blue and red halves")
        << test::EncodeJpeg(TwoHalves(30, 30, sky, red), 100) << QSize(30, 30) << sky << red;
    QTest::newRow("sizes that are no multiple of the 8-pixel block")
        << test::EncodeJpeg(TwoHalves(75, 29, white, navy), 100) << QSize(75, 29) << white << navy;
    QTest::newRow("grey file comes out grey in colour format")
        << test::EncodeJpeg(TwoHalves(16, 16, QColor(40, 40, 40), QColor(200, 200, 200)), 100, true)
        << QSize(16, 16) << QColor(40, 40, 40) << QColor(200, 200, 200);
}

void JpegImageTest::decodesGoodFiles()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, size);
    QFETCH(QColor, left);
    QFETCH(QColor, right);

    const std::optional<QImage> image = DecodeJpeg(jpeg);
    QVERIFY(image.has_value());
    QCOMPARE(image->size(), size);
    QCOMPARE(image->format(), QImage::Format_RGB32);
    const int y = size.height() / 2;
    const int tolerance = 4;  // quality 100 still rounds through YCbCr
    QVERIFY2(Near(image->pixel(2, y), left, tolerance), "left half");
    QVERIFY2(Near(image->pixel(size.width() - 3, y), right, tolerance), "right half");
}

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

void JpegImageTest::refusesDamagedFiles()
{
    QFETCH(QByteArray, jpeg);
    QVERIFY(!DecodeJpeg(jpeg).has_value());
}

QTEST_MAIN(JpegImageTest)
#include "JpegImageTest.moc"
