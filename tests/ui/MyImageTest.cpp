// SPDX-License-Identifier: GPL-3.0-or-later
// TMyImage.OnMouseLeave: one leave for each departure of the pointer, whether
// to a neighbour, out of the window, or after a press held elsewhere.
#include "UMyImage.h"

#include <QEnterEvent>
#include <QWindow>
#include <QtTest>

using namespace quorvane;

namespace {

// The title corner of a window: BtnMini and BtnClose side by side at the top,
// every leave written down by the control's name.
class TTitleCorner : public QWidget {
public:
    // Both buttons are members as well as children of the widget. C++ destroys members before the
    // QWidget base, so each button leaves the parent's child list before that base would delete
    // its children.
    TMyImage BtnMini{this};
    TMyImage BtnClose{this};
    QStringList Leaves;

    TTitleCorner()
    {
        resize(200, 60);
        BtnMini.setObjectName("BtnMini");
        BtnMini.setGeometry(100, 0, 30, 30);
        BtnClose.setObjectName("BtnClose");
        BtnClose.setGeometry(130, 0, 30, 30);
        // The names set above are what ends up in Leaves, so they must match the strings in the
        // test table.
        for (TMyImage* button : {&BtnMini, &BtnClose})
            connect(button, &TMyImage::OnMouseLeave, this,
                    [this](TMyImage* sender) { Leaves << sender->objectName(); });
    }

    // Runs steps such as "move 145,15", "press 145,15", "release 50,45" and
    // "leave window", delivered through the window as the window system would.
    void Run(const QStringList& steps)
    {
        for (const QString& step : steps) {
            // "press 145,15" splits into "press" and "145,15", which gives the point (145, 15).
            // "leave window" has no coordinates: value() returns an empty string for a missing
            // index and toInt() gives 0 for "window", so the point becomes an unused (0, 0).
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
                // The event goes to the QWindow, not to a button, so Qt itself has to work out
                // which control the pointer was on. sendEvent returns after delivery, so Leaves is
                // up to date before the next step.
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(windowHandle(), &leave);
            } else
                QFAIL(qPrintable("unknown step " + step));
        }
    }
};

}  // namespace

class MyImageTest : public QObject {
    Q_OBJECT
private slots:
    void oneLeavePerDeparture_data();
    void oneLeavePerDeparture();
    void leaveNotificationsCounted_data();
    void leaveNotificationsCounted();
};

void MyImageTest::oneLeavePerDeparture_data()
{
    QTest::addColumn<QStringList>("steps");  // BtnMini spans x 100..129, BtnClose x 130..159, y 0..29
    QTest::addColumn<QStringList>("leaves");

    // The buttons touch (129 is the last x of BtnMini, 130 the first of BtnClose), so no
    // background lies between them to end the first visit.
    QTest::newRow("BtnMini straight onto BtnClose")
        << QStringList{"move 115,15", "move 145,15"} << QStringList{"BtnMini"};
    QTest::newRow("BtnClose out of the window")
        << QStringList{"move 145,15", "leave window"} << QStringList{"BtnClose"};
    // 159,29 is the last pixel inside BtnClose: 130 + 30 - 1 and 0 + 30 - 1.
    QTest::newRow("moving about inside BtnClose")
        << QStringList{"move 135,5", "move 150,20", "move 159,29"} << QStringList{};
    QTest::newRow("BtnMini, BtnClose, BtnMini, out")
        << QStringList{"move 115,15", "move 145,15", "move 115,15", "leave window"}
        << QStringList{"BtnMini", "BtnClose", "BtnMini"};
    // While the button is held, Qt keeps sending the moves to BtnClose, so crossing 115,15 is no
    // visit to BtnMini. The release at 50,45 is on the background, and the final "leave window"
    // must add nothing.
    QTest::newRow("pressed, dragged off, released elsewhere: one leave")
        << QStringList{"move 145,15", "press 145,15",  "move 50,45",
                       "move 115,15", "release 50,45", "leave window"}
        << QStringList{"BtnClose"};
    QTest::newRow("pressed, dragged off and back, released on it: no leave")
        << QStringList{"move 145,15", "press 145,15", "move 50,45", "release 145,15"} << QStringList{};
}

void MyImageTest::oneLeavePerDeparture()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, leaves);

    TTitleCorner window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // y 50 is below both buttons, so this move records no leave, and the first step of each row is
    // a real arrival.
    QTest::mouseMove(window.windowHandle(), QPoint(10, 50));  // start on the background
    window.Run(steps);
    QCOMPARE(window.Leaves, leaves);
}

void MyImageTest::leaveNotificationsCounted_data()
{
    QTest::addColumn<QString>("notifications");  // what the window system tells the control
    QTest::addColumn<int>("leaves");

    QTest::newRow("enter, leave") << "enter leave" << 1;
    QTest::newRow("two visits") << "enter leave enter leave" << 2;
    QTest::newRow("a repeated leave is not raised twice") << "enter leave leave" << 1;
    QTest::newRow("a move inside counts as arriving") << "move leave" << 1;
    QTest::newRow("a leave before any arrival is not raised") << "leave" << 0;
}

// Events go straight to a single image that is never shown, so the count rests on how TMyImage
// pairs arrivals with leaves, not on Qt's own enter and leave tracking.
void MyImageTest::leaveNotificationsCounted()
{
    QFETCH(QString, notifications);
    QFETCH(int, leaves);

    TMyImage image;
    image.resize(30, 30);
    int raised = 0;
    connect(&image, &TMyImage::OnMouseLeave, &image, [&](TMyImage* sender) {
        // On a mismatch QCOMPARE returns from the lambda before the increment, so raised falls
        // short as well.
        QCOMPARE(sender, &image);
        ++raised;
    });
    for (const QString& n : notifications.split(' ')) {
        if (n == "enter") {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(&image, &enter);
        } else if (n == "move") {
            // QApplication drops a move with no button held unless the widget tracks the mouse, so
            // mouse tracking matters to the "move leave" row.
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&image, &move);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&image, &leave);
        }
    }
    QCOMPARE(raised, leaves);
}

QTEST_MAIN(MyImageTest)
#include "MyImageTest.moc"
