// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded skin: every picture decodes as the windows decode it, at its
// size, and the image lists load with every pixel drawn and the looks of the
// pictures they replace.
#include "UImage.h"
#include "UImageList.h"
#include "USkin.h"

#include <QtTest>

using namespace quorvane;

namespace {

// Mean absolute difference per channel: JPEG and the lossless list strip of
// the same look differ by the compression's rounding only.
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TImageList TopList()
{
    return SkinImageList(TopButtonList);
}
TImageList ButtonList()
{
    return SkinImageList(PanelButtonList);
}

}  // namespace

class SkinTest : public QObject {
    Q_OBJECT
private slots:
    void pictureDecodesAtItsSize_data();
    void pictureDecodesAtItsSize();
    void listImagesFullyDrawn_data();
    void listImagesFullyDrawn();
    void listImageLooksLikeInitialPicture_data();
    void listImageLooksLikeInitialPicture();
};

// clang-format off
void SkinTest::pictureDecodesAtItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    const QList<std::pair<const char*, QSize>> pictures = {
        {"title.jpg", {933, 121}},      {"body.jpg", {933, 462}},     {"bottom.jpg", {933, 23}},
        {"close.jpg", {30, 30}},        {"mini.jpg", {30, 30}},       {"salary.jpg", {94, 94}},
        {"bonus.jpg", {94, 94}},        {"taxtable.jpg", {435, 219}}, {"calc.jpg", {75, 29}},
        {"reset.jpg", {75, 29}},        {"reverse.jpg", {75, 29}},    {"imglist_top.png", {120, 30}},
        {"imglist_btn.png", {450, 29}}, {"icon_16.png", {16, 16}},    {"icon_24.png", {24, 24}},
        {"icon_32.png", {32, 32}},      {"icon_48.png", {48, 48}},    {"icon_96.png", {96, 96}},
        {"icon_128.png", {128, 128}},   {"icon_256.png", {256, 256}},
    };
    for (const auto& [name, size] : pictures)
        QTest::newRow(name) << QString(name) << size;
}
// clang-format on

void SkinTest::pictureDecodesAtItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QCOMPARE(SkinPicture(name).size(), size);
}

// clang-format off
void SkinTest::listImagesFullyDrawn_data()
{
    QTest::addColumn<bool>("buttons");  // ImgListBtn, else ImgListTop
    QTest::addColumn<int>("index");

    for (int i = 0; i < 4; ++i)
        QTest::addRow("ImgListTop image %d", i) << false << i;
    for (int i = 0; i < 6; ++i)
        QTest::addRow("ImgListBtn image %d", i) << true << i;
}
// clang-format on

void SkinTest::listImagesFullyDrawn()
{
    QFETCH(bool, buttons);
    QFETCH(int, index);

    TImageList list = buttons ? ButtonList() : TopList();
    TImage image;
    ShowListImage(&image, &list, index);
    const QImage& picture = image.Picture();
    QCOMPARE(picture.size(), buttons ? QSize(75, 29) : QSize(30, 30));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY2(qAlpha(picture.pixel(x, y)) == 255,
                     qPrintable(QString("pixel %1,%2 not drawn").arg(x).arg(y)));
}

// clang-format off
void SkinTest::listImageLooksLikeInitialPicture_data()
{
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("picture");

    QTest::newRow("BtnClose: image 0 of ImgListTop") << false << 0 << "close.jpg";
    QTest::newRow("BtnMini: image 2 of ImgListTop") << false << 2 << "mini.jpg";
    QTest::newRow("BtnCalc: image 0 of ImgListBtn") << true << 0 << "calc.jpg";
    QTest::newRow("BtnReset: image 2 of ImgListBtn") << true << 2 << "reset.jpg";
    QTest::newRow("reverse buttons: image 4 of ImgListBtn") << true << 4 << "reverse.jpg";
}
// clang-format on

void SkinTest::listImageLooksLikeInitialPicture()
{
    QFETCH(bool, buttons);
    QFETCH(int, index);
    QFETCH(QString, picture);

    TImageList list = buttons ? ButtonList() : TopList();
    TImage image;
    ShowListImage(&image, &list, index);
    const QImage initial = SkinPicture(picture);
    QCOMPARE(image.Picture().size(), initial.size());
    const double difference = MeanDifference(image.Picture(), initial);
    QVERIFY2(difference < 4.0, qPrintable(QString("mean difference %1 of 255").arg(difference)));
}

QTEST_MAIN(SkinTest)
#include "SkinTest.moc"
