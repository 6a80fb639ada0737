// SPDX-License-Identifier: GPL-3.0-or-later
// TPictureButton: which look it shows as the pointer passes and the mouse
// buttons go down and up, when it clicks, and what a key's click shows.
#include "OffscreenPlatform.h"
#include "UPictureButton.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using namespace quorvane;

namespace {

// Four 30 x 30 looks in one colour each: 0 mini resting, 1 mini hover,
// 2 close resting, 3 close hover.
const QColor ListColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
const QColor Resting = Qt::gray;  // the picture before any look of the list

TImageList MakeList()
{
    QImage strip(120, 30, QImage::Format_ARGB32);
    for (int i = 0; i < 4; ++i)
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                strip.setPixelColor(i * 30 + x, y, ListColours[i]);
    return TImageList(30, 30, 4, strip);
}

QColor Shown(TPictureButton& button)
{
    return button.Picture().pixelColor(15, 15);
}

// The title corner of a window: BtnMini and BtnClose side by side at the top.
class TTitleCorner : public QWidget {
public:
    TPictureButton BtnMini{this};
    TPictureButton BtnClose{this};

    TTitleCorner()
    {
        resize(200, 60);
        QImage resting(30, 30, QImage::Format_RGB32);
        resting.fill(Resting);
        const TImageList list = MakeList();
        for (TPictureButton* button : {&BtnMini, &BtnClose})
            button->SetPicture(resting);
        BtnMini.SetLooks(list, 0, -1, 1);
        BtnClose.SetLooks(list, 2, -1, 3);
        BtnMini.move(100, 0);
        BtnClose.move(130, 0);
    }

    // Runs steps such as "move 145,15", "press 145,15", "release 50,45" and
    // "leave window", delivered through the window as the window system would.
    void Run(const QStringList& steps)
    {
        for (const QString& step : steps) {
            const QStringList words = step.split(' ');
            const QStringList xy = words.value(1).split(',');
            const QPoint at(xy.value(0).toInt(), xy.value(1).toInt());
            if (words[0] == "move")
                QTest::mouseMove(windowHandle(), at);
            else if (words[0] == "press")
                QTest::mousePress(windowHandle(), Qt::LeftButton, {}, at);
            else if (words[0] == "release")
                QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, at);
            else if (step == "leave window") {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(windowHandle(), &leave);
            } else
                QFAIL(qPrintable("unknown step " + step));
        }
    }
};

// A panel button: resting picture, and looks 0 (resting) and 1 (pressed).
struct TPanelButton {
    TPanelButton()
    {
        QImage resting(30, 30, QImage::Format_RGB32);
        resting.fill(Resting);
        Button.SetPicture(resting);
        Button.SetLooks(MakeList(), 0, 1);
        Window.resize(100, 60);
        Window.show();
    }
    QWidget Window;
    TPictureButton Button{&Window};
};

}  // namespace

class PictureButtonTest : public QObject {
    Q_OBJECT
private slots:
    void hoverLooksFollowThePointer_data();
    void hoverLooksFollowThePointer();
    void anyMouseButtonShowsThePressedLook_data();
    void anyMouseButtonShowsThePressedLook();
    void keyClickShowsThePressedLookWhileItRuns();
};

// clang-format off
void PictureButtonTest::hoverLooksFollowThePointer_data()
{
    QTest::addColumn<QStringList>("steps");  // BtnMini spans x 100..129, BtnClose x 130..159, y 0..29
    QTest::addColumn<QColor>("mini");
    QTest::addColumn<QColor>("close");

    QTest::newRow("untouched") << QStringList{} << Resting << Resting;
    QTest::newRow("over BtnClose") << QStringList{"move 145,15"} << Resting << ListColours[3];
    QTest::newRow("BtnMini straight onto BtnClose") << QStringList{"move 115,15", "move 145,15"} << ListColours[0] << ListColours[3];
    QTest::newRow("BtnClose out of the window") << QStringList{"move 145,15", "leave window"} << Resting << ListColours[2];
    QTest::newRow("BtnMini, BtnClose, BtnMini, out") << QStringList{"move 115,15", "move 145,15", "move 115,15", "leave window"} << ListColours[0] << ListColours[2];
    QTest::newRow("pressed on BtnClose, dragged off, released elsewhere") << QStringList{"move 145,15", "press 145,15", "move 50,45", "release 50,45"} << Resting << ListColours[2];
}
// clang-format on

void PictureButtonTest::hoverLooksFollowThePointer()
{
    QFETCH(QStringList, steps);
    QFETCH(QColor, mini);
    QFETCH(QColor, close);

    TTitleCorner window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(window.windowHandle(), QPoint(10, 50));  // start on the background
    QSignalSpy clicks(&window.BtnClose, &QAbstractButton::clicked);
    window.Run(steps);
    QCOMPARE(Shown(window.BtnMini), mini);
    QCOMPARE(Shown(window.BtnClose), close);
    QCOMPARE(clicks.count(), 0);
}

// clang-format off
void PictureButtonTest::anyMouseButtonShowsThePressedLook_data()
{
    QTest::addColumn<Qt::MouseButton>("mouse");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left, released on it: a click") << Qt::LeftButton << QPoint(15, 15) << 1;
    QTest::newRow("left, released off it: no click") << Qt::LeftButton << QPoint(80, 50) << 0;
    QTest::newRow("right: no click") << Qt::RightButton << QPoint(15, 15) << 0;
}
// clang-format on

void PictureButtonTest::anyMouseButtonShowsThePressedLook()
{
    QFETCH(Qt::MouseButton, mouse);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    TPanelButton t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.Window));
    QColor whileClicking;
    connect(&t.Button, &QAbstractButton::clicked, &t.Button, [&] { whileClicking = Shown(t.Button); });

    QTest::mousePress(t.Window.windowHandle(), mouse, {}, QPoint(15, 15));
    QCOMPARE(Shown(t.Button), ListColours[1]);
    QTest::mouseRelease(t.Window.windowHandle(), mouse, {}, releaseAt);
    QCOMPARE(Shown(t.Button), ListColours[0]);
    QCOMPARE(whileClicking.isValid(), clicks == 1);
    if (clicks == 1)
        QCOMPARE(whileClicking, ListColours[1]);  // the pressed look stays while the click runs
}

void PictureButtonTest::keyClickShowsThePressedLookWhileItRuns()
{
    TPanelButton t;
    QColor whileClicking;
    int clicks = 0;
    connect(&t.Button, &QAbstractButton::clicked, &t.Button, [&] {
        ++clicks;
        whileClicking = Shown(t.Button);
    });
    t.Button.ClickByKey(50);
    QCOMPARE(clicks, 1);
    QCOMPARE(whileClicking, ListColours[1]);
    QCOMPARE(Shown(t.Button), ListColours[1]);
    QTRY_COMPARE(Shown(t.Button), ListColours[0]);
}

QTEST_MAIN(PictureButtonTest)
#include "PictureButtonTest.moc"
