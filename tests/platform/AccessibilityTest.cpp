// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the program's own controls: a self-drawn
// button or link marked as one is announced with Qt's click as its Press
// action, a picture is a graphic even when it answers presses, and the Press
// action clicks only after the reader's request has returned.
#include "OffscreenPlatform.h"
#include "UAccessibility.h"
#include "UImage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace quorvane;

namespace {

// A self-drawn button as the windows make them; painting is no business here.
class TDrawnButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override {}
};

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QStringList Actions(QObject* object)
{
    QAccessibleActionInterface* actions = Accessible(object)->actionInterface();
    return actions != nullptr ? actions->actionNames() : QStringList();
}

void Press(QObject* object)
{
    Accessible(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TDrawnButton* MarkedButton(QWidget* window)
{
    auto* button = new TDrawnButton(window);
    MarkAsButton(button);
    return button;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallAccessibleControls(); }
    void controlIsAButtonOnlyWhenMarkedOne_data();
    void controlIsAButtonOnlyWhenMarkedOne();
    void pressActionClicksAfterTheRequestReturns();
    void pressActionOfAButtonGoneMeanwhileDoesNothing();
};

// clang-format off
void AccessibilityTest::controlIsAButtonOnlyWhenMarkedOne_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("pressable");
    const int button = QAccessible::Button;
    const int graphic = QAccessible::Graphic;
    QTest::newRow("marked button is a button") << "button" << button << true;
    QTest::newRow("marked link is a link") << "link" << int(QAccessible::Link) << true;
    QTest::newRow("plain picture is a graphic") << "picture" << graphic << false;
    QTest::newRow("title picture answering presses is a graphic") << "title" << graphic << false;
}
// clang-format on

void AccessibilityTest::controlIsAButtonOnlyWhenMarkedOne()
{
    QFETCH(QString, kind);
    QFETCH(int, role);
    QFETCH(bool, pressable);
    QWidget window;
    QWidget* control = nullptr;
    if (kind == QLatin1String("button")) {
        control = MarkedButton(&window);
    } else if (kind == QLatin1String("link")) {
        auto* link = new TDrawnButton(&window);
        MarkAsLink(link);
        control = link;
    } else {
        auto* image = new TImage(&window);
        if (kind == QLatin1String("title"))
            connect(image, &TImage::OnMouseDown, &window, [] {});
        control = image;
    }
    control->setAccessibleName(QStringLiteral("计算"));
    control->setToolTip(QStringLiteral("计算 (Ctrl+Return)"));
    QAccessibleInterface* iface = Accessible(control);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("计算"));
    QCOMPARE(iface->text(QAccessible::Description), QString());  // not the hint
    QCOMPARE(Actions(control).contains(QAccessibleActionInterface::pressAction()), pressable);
}

void AccessibilityTest::pressActionClicksAfterTheRequestReturns()
{
    QWidget window;
    TDrawnButton* button = MarkedButton(&window);
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    Press(button);
    QCOMPARE(clicks.count(), 0);  // a handler's modal box must not hold the reader
    QTRY_COMPARE(clicks.count(), 1);
}

void AccessibilityTest::pressActionOfAButtonGoneMeanwhileDoesNothing()
{
    auto window = std::make_unique<QWidget>();
    TDrawnButton* button = MarkedButton(window.get());
    int clicks = 0;
    connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    Press(button);
    window.reset();
    QTest::qWait(200);  // past Qt's animated click
    QCOMPARE(clicks, 0);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
