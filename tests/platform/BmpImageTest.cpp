// SPDX-License-Identifier: GPL-3.0-or-later
// DecodeBmp: the bitmaps Qt's own reader reads come out with the same colours;
// other compressions and depths, and damaged files, give nothing.
#include "UBmpImage.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <cstring>

using namespace quorvane;

namespace {

// Colours that change from pixel to pixel, so rows or columns out of place show.
QImage Detailed(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * 13) % 256, (y * 17) % 256));
    return image;
}

QByteArray QtBmp(const QImage& image)
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bmp;
}

QByteArray SkinFile(const QString& name)
{
    QFile file(QStringLiteral(":/skin/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stored rows turned upside down, with the height negated: a top-down bitmap.
QByteArray TopDown(QByteArray bmp, int rowBytes, int height)
{
    const int offset = qFromLittleEndian<qint32>(bmp.constData() + 10);
    QByteArray flipped = bmp;
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + offset + y * rowBytes,
                    bmp.constData() + offset + (height - 1 - y) * rowBytes, size_t(rowBytes));
    qToLittleEndian<qint32>(-height, flipped.data() + 22);
    return flipped;
}

}  // namespace

class BmpImageTest : public QObject {
    Q_OBJECT
private slots:
    void ReadsWhatQtReads_data();
    void ReadsWhatQtReads();
    void RefusesOtherAndDamagedFiles_data();
    void RefusesOtherAndDamagedFiles();
};

void BmpImageTest::ReadsWhatQtReads_data()
{
    QTest::addColumn<QByteArray>("bmp");
    QTest::addColumn<QImage>("expected");

    for (const char* name :
         {"imglist_top.bmp", "imglist_top_mask.bmp", "imglist_btn.bmp", "imglist_btn_mask.bmp"}) {
        const QByteArray file = SkinFile(QLatin1String(name));
        QTest::addRow("skin %s", name) << file << QImage::fromData(file, "BMP");
    }
    const QImage detailed = Detailed(37, 11);  // rows padded to 4 bytes at 24 bits
    QTest::newRow("24-bit, odd width") << QtBmp(detailed) << detailed;
    QImage mono = Detailed(21, 5).convertToFormat(QImage::Format_Mono);
    QTest::newRow("1-bit, odd width") << QtBmp(mono) << mono;
    const QByteArray bottomUp = QtBmp(detailed);
    QTest::newRow("24-bit, rows stored top first") << TopDown(bottomUp, (37 * 3 + 3) / 4 * 4, 11) << detailed;
}

void BmpImageTest::ReadsWhatQtReads()
{
    QFETCH(QByteArray, bmp);
    QFETCH(QImage, expected);
    QVERIFY(!expected.isNull());
    const std::optional<QImage> image = DecodeBmp(bmp);
    QVERIFY(image.has_value());
    QCOMPARE(image->format(), QImage::Format_RGB32);
    QCOMPARE(*image, expected.convertToFormat(QImage::Format_RGB32));
}

void BmpImageTest::RefusesOtherAndDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bmp");

    const QByteArray good = QtBmp(Detailed(16, 16));
    QByteArray compressed = good;
    compressed[30] = 1;  // BI_RLE8
    QByteArray eightBits = QtBmp(Detailed(16, 16).convertToFormat(QImage::Format_Indexed8));
    QByteArray noWidth = good;
    qToLittleEndian<qint32>(0, noWidth.data() + 18);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a bitmap") << QByteArray(64, 'x');
    QTest::newRow("headers only") << good.left(54);
    QTest::newRow("last row cut short") << good.left(good.size() - 1);
    QTest::newRow("run-length compressed") << compressed;
    QTest::newRow("8-bit palette") << eightBits;
    QTest::newRow("zero width") << noWidth;
}

void BmpImageTest::RefusesOtherAndDamagedFiles()
{
    QFETCH(QByteArray, bmp);
    QVERIFY(!DecodeBmp(bmp).has_value());
}

QTEST_MAIN(BmpImageTest)
#include "BmpImageTest.moc"
