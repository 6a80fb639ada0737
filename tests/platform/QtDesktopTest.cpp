// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt desktop's window services on a window system that offers no move of
// its own (offscreen): the window follows the pointer until the button is
// released, and a minimise waits for the event loop.
#include "UQtDesktop.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

using namespace quorvane;

namespace {

void SendPointer(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class QtDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void windowFollowsThePointerUntilRelease();
    void minimiseWaitsForTheEventLoop();
};

void QtDesktopTest::windowFollowsThePointerUntilRelease()
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 300, 200);
    auto* child = new QWidget(&window);
    child->setGeometry(0, 0, 300, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(150, 110);  // pressed on the child, 50,10 into the window

    TQtDesktop desktop;
    desktop.StartWindowMove(child);
    SendPointer(child, QEvent::MouseMove, QPoint(230, 140), Qt::LeftButton);
    QCOMPARE(window.pos(), QPoint(180, 130));
    SendPointer(child, QEvent::MouseMove, QPoint(120, 95), Qt::LeftButton);
    QCOMPARE(window.pos(), QPoint(70, 85));

    SendPointer(child, QEvent::MouseButtonRelease, QPoint(120, 95), Qt::NoButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SendPointer(child, QEvent::MouseMove, QPoint(400, 400), Qt::NoButton);
    QCOMPARE(window.pos(), QPoint(70, 85));
}

void QtDesktopTest::minimiseWaitsForTheEventLoop()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TQtDesktop desktop;
    desktop.Minimise(&window);
    QVERIFY(!window.isMinimized());
    QCoreApplication::sendPostedEvents();
    QVERIFY(window.isMinimized());
}

QTEST_MAIN(QtDesktopTest)
#include "QtDesktopTest.moc"
