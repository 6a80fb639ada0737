// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel over a watched drop-down list: it turns the choice only while the
// list has the focus and never gives it the focus; Tab and a click still do.
#include "OffscreenPlatform.h"
#include "UFocusWheel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

using namespace quorvane;

namespace {

// One notch away from the user, as the window system delivers it.
void WheelDown(QWidget* target)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

struct TWatchedList {
    TWatchedList()
    {
        auto* layout = new QVBoxLayout(&Window);
        Field = new QLineEdit(&Window);
        List = new QComboBox(&Window);
        List->addItems({QStringLiteral("3500"), QStringLiteral("4800")});
        layout->addWidget(Field);
        layout->addWidget(List);
        new TFocusWheel(List);
        Window.show();
        Window.activateWindow();
        Field->setFocus();
    }
    QWidget Window;
    QLineEdit* Field;
    QComboBox* List;
};

}  // namespace

class FocusWheelTest : public QObject {
    Q_OBJECT
private slots:
    void wheelWithoutFocusChangesNothing();
    void wheelWithFocusTurnsTheChoice();
    void tabAndClickStillGiveTheFocus();
};

void FocusWheelTest::wheelWithoutFocusChangesNothing()
{
    TWatchedList t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    WheelDown(t.List);
    QCOMPARE(t.List->currentIndex(), 0);
    QVERIFY2(!t.List->hasFocus(), "the wheel gave the list the focus");
    QVERIFY(t.Field->hasFocus());
}

void FocusWheelTest::wheelWithFocusTurnsTheChoice()
{
    TWatchedList t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    t.List->setFocus();
    WheelDown(t.List);
    QCOMPARE(t.List->currentIndex(), 1);
}

void FocusWheelTest::tabAndClickStillGiveTheFocus()
{
    TWatchedList t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    QTest::keyClick(t.Field, Qt::Key_Tab);
    QVERIFY(t.List->hasFocus());
    t.Field->setFocus();
    QTest::mouseClick(t.List, Qt::LeftButton);  // opens the list's popup, which closes back into it
    t.List->hidePopup();
    QVERIFY(t.List->hasFocus());
}

QTEST_MAIN(FocusWheelTest)
#include "FocusWheelTest.moc"
