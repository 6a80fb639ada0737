// SPDX-License-Identifier: GPL-3.0-or-later
// TPicture: the dense look is made once, only when a ratio above 1 asks, and
// between 1 and 2 it is averaged down to the screen's own pixels; a base look
// left to be made is made once, only when a ratio of 1 or below asks; both
// are made again after a Forget, by every copy.
#include "StartupProbe.h"
#include "UPicture.h"

#include <QtTest>

using namespace quorvane;
using test::TStartupProbe;

namespace {

QImage Flat(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A white 10 x 4 base, made when first asked for and counted in `baseLoads`,
// and a black dense look of twice its size.
TPicture CountingPicture(int& baseLoads)
{
    return TPicture(
        QSize(10, 4),
        [&baseLoads] {
            ++baseLoads;
            return Flat(10, 4, Qt::white);
        },
        [] { return Flat(20, 8, Qt::black); });
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    void denseLookMadeOnlyAboveRatioOne();
    void lazyBaseMadeOnlyAtRatioOne();
    void forgottenLooksAreMadeAgainByEveryCopy();
};

void PictureTest::denseLookMadeOnlyAboveRatioOne()
{
    int loads = 0;
    const QImage dense = Flat(20, 8, Qt::black);
    TPicture picture(Flat(10, 4, Qt::white), [&] {
        ++loads;
        return dense;
    });
    QCOMPARE(picture.ForRatio(1.0).size(), QSize(10, 4));
    QCOMPARE(loads, 0);
    QVERIFY(!TStartupProbe::DoubleMade(picture));

    const QImage fitted = picture.ForRatio(1.5);
    QCOMPARE(fitted.size(), QSize(15, 6));
    QCOMPARE(fitted.devicePixelRatio(), 1.5);
    QCOMPARE(fitted.pixelColor(7, 3), QColor(Qt::black));
    const QImage two = picture.ForRatio(2.0);
    QCOMPARE(two.size(), QSize(20, 8));
    QCOMPARE(two.devicePixelRatio(), 2.0);
    QCOMPARE(picture.ForRatio(1.25).size(), QSize(13, 5));
    QCOMPARE(loads, 1);
}

void PictureTest::lazyBaseMadeOnlyAtRatioOne()
{
    // A base look made when first asked for: the dense screen never asks.
    int baseLoads = 0;
    TPicture lazy = CountingPicture(baseLoads);
    QCOMPARE(lazy.Size(), QSize(10, 4));
    QCOMPARE(lazy.ForRatio(2.0).size(), QSize(20, 8));
    QCOMPARE(lazy.ForRatio(1.5).size(), QSize(15, 6));
    QCOMPARE(baseLoads, 0);
    QVERIFY(!TStartupProbe::BaseMade(lazy));
    QCOMPARE(lazy.ForRatio(1.0).pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(lazy.Base().size(), QSize(10, 4));
    QCOMPARE(baseLoads, 1);
}

void PictureTest::forgottenLooksAreMadeAgainByEveryCopy()
{
    int baseLoads = 0;
    TPicture lazy = CountingPicture(baseLoads);
    TPicture copy = lazy;
    QCOMPARE(lazy.ForRatio(2.0).size(), QSize(20, 8));
    QCOMPARE(lazy.Base().size(), QSize(10, 4));
    QVERIFY(TStartupProbe::HoldsPixels(copy));
    lazy.Forget();
    QVERIFY(!TStartupProbe::HoldsPixels(copy));
    QVERIFY(TStartupProbe::BaseMade(copy) && TStartupProbe::DoubleMade(copy));  // made before, all the same
    QCOMPARE(copy.Base().size(), QSize(10, 4));
    QCOMPARE(baseLoads, 2);

    // A look given ready has nothing to make it again with: it is kept.
    TPicture ready(Flat(10, 4, Qt::white));
    ready.Forget();
    QCOMPARE(ready.Base().size(), QSize(10, 4));
}

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
