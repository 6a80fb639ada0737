// SPDX-License-Identifier: GPL-3.0-or-later
// A window larger than its screen is drawn smaller until it fits, down to a
// smallest scale, on screens dense enough to draw it smaller.
#include "UScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace quorvane;

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void scalesDownOnlyAsFarAsNeeded_data();
    void scalesDownOnlyAsFarAsNeeded();
    void drawsTheWholeWindowOnASmallScreen();
    void keepsOnePixelToAPixel();
};

// clang-format off
void ScreenFitTest::scalesDownOnlyAsFarAsNeeded_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("scale");
    QTest::newRow("fits") << QSize(933, 583) << QRect(0, 0, 1280, 1024) << 1.0;
    QTest::newRow("fits exactly") << QSize(933, 583) << QRect(10, 20, 933, 583) << 1.0;
    // Shares to a thousandth, downwards: rounding to whole pixels must not
    // leave the window one pixel larger than the screen.
    QTest::newRow("too narrow, 800 / 933") << QSize(933, 583) << QRect(0, 0, 800, 600) << 0.857;
    QTest::newRow("too low, 1366x768 at 1.5 with a panel") << QSize(933, 583) << QRect(0, 0, 910, 488) << 0.837;
    QTest::newRow("both, the smaller share") << QSize(933, 583) << QRect(0, 0, 900, 450) << 0.771;
    QTest::newRow("far too small: the smallest scale") << QSize(933, 583) << QRect(0, 0, 640, 400) << 0.75;
    QTest::newRow("no area known") << QSize(933, 583) << QRect() << 1.0;
}
// clang-format on

void ScreenFitTest::scalesDownOnlyAsFarAsNeeded()
{
    QFETCH(QSize, window);
    QFETCH(QRect, available);
    QFETCH(double, scale);
    QCOMPARE(FittingScale(window, available), scale);
}

// The screens of fixtures/small-screens.json: 1600 x 1000 pixels at a
// density of 2, which is 800 x 500 of the window's pixels, and 800 x 600 at 1.
QScreen* Screen(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    qFatal("no screen %s: run with the test's QT_QPA_PLATFORM", name);
}

// Fitted, the dense screen gives the window 0.857 of its 2, still more than
// one of its pixels to each of the window's.
void ScreenFitTest::drawsTheWholeWindowOnASmallScreen()
{
    QScreen* screen = Screen("dense");
    const QSize window(933, 583);
    FitScreenToWindow(screen, window);
    QCOMPARE(screen->devicePixelRatio(), 2 * 0.857);
    QVERIFY(screen->availableGeometry().width() >= window.width());
    QVERIFY(screen->availableGeometry().height() >= window.height());
    // Once it fits nothing changes any more.
    FitScreenToWindow(screen, window);
    QCOMPARE(screen->devicePixelRatio(), 2 * 0.857);
}

// At a density of 1 the window cannot be drawn smaller: it stays as it is.
void ScreenFitTest::keepsOnePixelToAPixel()
{
    QScreen* screen = Screen("plain");
    FitScreenToWindow(screen, QSize(933, 583));
    QCOMPARE(screen->devicePixelRatio(), 1.0);
    QCOMPARE(screen->availableGeometry().size(), QSize(800, 600));
}

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
