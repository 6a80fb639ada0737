// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt desktop's window services on a window system that offers no move of
// its own (offscreen): the window follows the pointer until the button is
// released, and a minimise waits for the event loop. Its information box
// tells OK from Esc and the close button, a held key never answers it, and it
// belongs to the window of the control that asks for it; the box is driven
// from a timer and closed by force if a step fails, so no test waits on it.
#include "UQtDesktop.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace quorvane;

namespace {

void SendPointer(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void PressKey(QWidget* target, Qt::Key key, bool repeat)
{
    QTest::simulateEvent(target, true, key, Qt::NoModifier, QString(), repeat);
    QTest::simulateEvent(target, false, key, Qt::NoModifier, QString(), repeat);
}

}  // namespace

// What the user does to the box while it is up.
using TAnswer = std::function<void(QMessageBox* box)>;
Q_DECLARE_METATYPE(TAnswer)

class QtDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void windowFollowsThePointerUntilRelease();
    void minimiseWaitsForTheEventLoop();
    void informationBoxTellsHowItWasClosed_data();
    void informationBoxTellsHowItWasClosed();
    void informationBoxBelongsToTheOwnersWindow();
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

// clang-format off
void QtDesktopTest::informationBoxTellsHowItWasClosed_data()
{
    QTest::addColumn<TAnswer>("answer");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK clicked") << TAnswer([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }) << true;
    QTest::newRow("Enter") << TAnswer([](QMessageBox* box) { PressKey(box->button(QMessageBox::Ok), Qt::Key_Return, false); }) << true;
    QTest::newRow("Space") << TAnswer([](QMessageBox* box) { PressKey(box->button(QMessageBox::Ok), Qt::Key_Space, false); }) << true;
    QTest::newRow("Esc") << TAnswer([](QMessageBox* box) { PressKey(box->button(QMessageBox::Ok), Qt::Key_Escape, false); }) << false;
    QTest::newRow("close button") << TAnswer([](QMessageBox* box) { box->close(); }) << false;
}
// clang-format on

// Before each answer the keys that opened a box (Enter, Ctrl+Enter) and Esc
// are held: their repeats must leave the box up.
void QtDesktopTest::informationBoxTellsHowItWasClosed()
{
    QFETCH(TAnswer, answer);
    QFETCH(bool, ok);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TQtDesktop desktop;
    QStringList seen;
    QTimer::singleShot(0, &window, [&] {
        auto* box = window.findChild<QMessageBox*>();
        if (box == nullptr) {
            seen << "no box";
            return;
        }
        // Keys reach the box's focused button, OK, first.
        box->button(QMessageBox::Ok)->setFocus();
        QWidget* focus = box->button(QMessageBox::Ok);
        // A repeat Qt does not flag: a release and a press at one time.
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent unflagged(type, Qt::Key_Return, Qt::NoModifier);
            unflagged.setTimestamp(5000);
            QApplication::sendEvent(focus, &unflagged);
        }
        for (int i = 0; i < 3; ++i) {
            PressKey(focus, Qt::Key_Return, true);
            QTest::simulateEvent(focus, true, Qt::Key_Return, Qt::ControlModifier, QString(), true);
            PressKey(focus, Qt::Key_Escape, true);
        }
        seen << (box->isVisible() ? "up after the repeats" : "closed by a repeat");
        if (box->isVisible())
            answer(box);
        seen << (box->isVisible() ? "still up" : "closed");
        if (box->isVisible())
            box->done(QMessageBox::Ok);  // a failed step must not leave the test waiting
    });
    const bool seenOk = desktop.ShowInformationOk(&window, QStringLiteral("text"), QStringLiteral("caption"));
    QCOMPARE(seen, QStringList({"up after the repeats", "closed"}));
    QCOMPARE(seenOk, ok);
}

// Asked by a control deep inside a window, as the salary panel asks: the box
// is owned by that window and stays above it, and keeps the skin's colours
// under a dark desktop palette.
void QtDesktopTest::informationBoxBelongsToTheOwnersWindow()
{
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(0xFF, 0xFF, 0xFF), QColor(0x42, 0x42, 0x45));
    QApplication::setPalette(dark);
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* field = new QLineEdit(panel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TQtDesktop desktop;
    QString seen;
    QTimer::singleShot(0, &window, [&] {
        // Looked for among all windows, so that a box owned by another is found and closed.
        QMessageBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            box = box != nullptr ? box : qobject_cast<QMessageBox*>(top);
        if (box == nullptr)
            box = window.findChild<QMessageBox*>();
        if (box == nullptr) {
            seen = QStringLiteral("no box");
            return;
        }
        QStringList facts;
        facts << (box->parentWidget() == &window ? "owned" : "not owned")
              << (box->windowHandle()->transientParent() == window.windowHandle() ? "transient"
                                                                                  : "not transient")
              << box->windowTitle() << box->text()
              << (box->icon() == QMessageBox::Information ? "information" : "other icon")
              << QString::number(box->buttons().size())
              << (box->standardButton(box->buttons().value(0)) == QMessageBox::Ok ? "OK" : "other button")
              << box->palette().color(QPalette::WindowText).name();
        seen = facts.join(QLatin1Char('|'));
        box->button(QMessageBox::Ok)->click();
    });
    desktop.ShowInformation(field, QStringLiteral("发现新版本，功能更强大，敬请更新！"),
                            QStringLiteral("提示"));
    QApplication::setPalette(before);
    QCOMPARE(seen, QStringLiteral(
                       "owned|transient|提示|发现新版本，功能更强大，敬请更新！|information|1|OK|#000000"));
}

QTEST_MAIN(QtDesktopTest)
#include "QtDesktopTest.moc"
