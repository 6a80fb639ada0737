// SPDX-License-Identifier: GPL-3.0-or-later
// Every action of the windows on a key: each control that answers a click has
// a row in the key table, its hint and its accessible Press action show the
// same key, and the key does exactly what a left click does, pressed look
// included. The click is the oracle: both are run on fresh windows from the
// same typed entries and everything the windows show is compared.
#include "OffscreenPlatform.h"
#include "QuorvaneSettings.h"
#include "RecordingDesktop.h"
#include "UAccessibility.h"
#include "UFrmMain.h"
#include "UImage.h"
#include "UKeyTable.h"
#include "UPictureButton.h"
#include "UNumberText.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace quorvane;

namespace {

// The keys of the main window and its panels; the schedule window's keys are
// its own suite's.
bool InMainWindow(const TKeyAction& row)
{
    return QLatin1String(row.Window) != QLatin1String("FrmSchedule");
}

// The main window, active (keys need that), with every panel created and the
// salary panel shown.
struct TWindowUnderTest {
    TWindowUnderTest() : Window(std::make_unique<TFrmMain>(Desktop))
    {
        SetDecimalSeparator(".");
        Window->show();
        Window->activateWindow();
        QTest::mouseClick(Find("BtnNian"), Qt::LeftButton);
        QTest::mouseClick(Find("BtnAnnual"), Qt::LeftButton);
        QTest::mouseClick(Find("BtnGZ"), Qt::LeftButton);
        Desktop.Calls.clear();
    }
    QWidget* Panel(const QString& name) const { return Window->findChild<QWidget*>(name); }
    QWidget* Find(const QString& name, const QString& panel = QString()) const
    {
        const QWidget* within = panel.isEmpty() ? Window.get() : Panel(panel);
        return within->findChild<QWidget*>(name);
    }
    void Type(const QString& panel, const QString& field, const QString& text) const
    {
        auto* edit = qobject_cast<QLineEdit*>(Find(field, panel));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Everything the window shows, by control: texts, the chosen threshold,
    // which panel is shown, where the focus is, and what reached the desktop.
    QStringList State() const
    {
        QStringList state;
        for (const QWidget* control : Window->findChildren<QWidget*>()) {
            const QString name = control->parentWidget()->objectName() + "." + control->objectName();
            if (const auto* label = qobject_cast<const QLabel*>(control))
                state << name + "=" + label->text();
            else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
                state << name + "=" + edit->text() + " selected " + edit->selectedText();
            else if (const auto* list = qobject_cast<const QComboBox*>(control))
                state << name + "=" + list->currentText();
        }
        const QWidget* focus = QApplication::focusWidget();
        for (const char* panel : {"FrmGZ", "FrmNian", "FrmAnnual"})
            if (Panel(panel)->isVisible())
                state << "shown " + QString(panel);
        state << "focus " + (focus ? focus->objectName() : QString())
              << "window " + QString(Window->isVisible() ? "open" : "closed") << Desktop.Calls;
        return state;
    }

    RecordingDesktop Desktop;
    std::unique_ptr<TFrmMain> Window;
};

// Entries typed before the action, so that every button has work to do.
void TypeEntries(const TWindowUnderTest& t, const QString& panel)
{
    if (panel == "FrmNian") {
        QTest::mouseClick(t.Find("BtnNian"), Qt::LeftButton);
        t.Type("FrmNian", "txtIncome", "24000");
        t.Type("FrmNian", "TxtIncomeTaxed", "20000");
    } else if (panel == "FrmAnnual") {
        QTest::mouseClick(t.Find("BtnAnnual"), Qt::LeftButton);
        t.Type("FrmAnnual", "txtBonus", "36000");
        t.Type("FrmAnnual", "txtIncome", "10000");
    } else {
        t.Type("FrmGZ", "txtIncome", "10000");
        t.Type("FrmGZ", "txtSafe", "1000");
        t.Type("FrmGZ", "TxtTax", "45");
        t.Type("FrmGZ", "TxtAfterTax", "8455");
        t.Type("FrmGZ", "txtIncome", "7000");  // the focus ends in the first field
    }
}

QAccessibleActionInterface* Actions(QObject* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface != nullptr ? iface->actionInterface() : nullptr;
}

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPressableControlHasAKey();
    void linksArePressedByScreenReaders_data();
    void linksArePressedByScreenReaders();
    void hintAndScreenReaderShowTheKey_data();
    void hintAndScreenReaderShowTheKey();
    void keyDoesWhatAClickDoes_data();
    void keyDoesWhatAClickDoes();
    void hiddenPanelsKeysSleep();
    void unboundAltKeysTypeNothing_data();
    void unboundAltKeysTypeNothing();
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void escInTheOpenListOnlyClosesIt();
    void keysAreLeftToTheFieldsWhereTheyEdit();
};

void KeysTest::initTestCase()
{
    InstallAccessibleControls();
}

// clang-format off
void KeysTest::linksArePressedByScreenReaders_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("LblHome") << "LblHome";
    QTest::newRow("LblCopy") << "LblCopy";
}
// clang-format on

// The two links are links to a screen reader, named by their text, and their
// Press action (posted, like a button's) opens the web site.
void KeysTest::linksArePressedByScreenReaders()
{
    QFETCH(QString, link);
    TWindowUnderTest t;
    auto* label = qobject_cast<QAbstractButton*>(t.Find(link));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), label->text());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(t.Desktop.Calls, QStringList());
    QTRY_COMPARE(t.Desktop.Calls, QStringList{"open " + QString::fromUtf8(HomePageUrl)});
}

// Found from the windows themselves: whatever a screen reader can press must
// be in the table, so a new button without a key fails here.
void KeysTest::everyPressableControlHasAKey()
{
    TWindowUnderTest t;
    int pressable = 0;
    for (QWidget* control : t.Window->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(control))
            continue;
        QAccessibleActionInterface* actions = Actions(control);
        if (actions == nullptr || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            continue;
        ++pressable;
        QVERIFY2(!PressKey(control).isEmpty(), qPrintable(control->objectName()));
    }
    // At least 4 buttons and 2 links in the main window, 4 and 3 panel buttons.
    QVERIFY(pressable >= 13);
}

// clang-format off
void KeysTest::hintAndScreenReaderShowTheKey_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("hint");
    for (const TKeyAction& row : KeyTable())
        if (InMainWindow(row) && QLatin1String(row.Window) != QLatin1String(row.Control))
            QTest::addRow("%s %s %s", row.Window, row.Control, row.Key) << QString(row.Window) << QString(row.Control) << QString(row.Key) << QString::fromUtf8(row.Hint);
}
// clang-format on

void KeysTest::hintAndScreenReaderShowTheKey()
{
    QFETCH(QString, panel);
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QString, hint);
    TWindowUnderTest t;
    QWidget* pressed = t.Find(control, panel == "FrmMain" ? QString() : panel);
    QVERIFY(pressed != nullptr);
    QCOMPARE(pressed->toolTip(), hint + " (" + key + ")");
    QAccessibleActionInterface* actions = Actions(pressed);
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{key});
}

// clang-format off
void KeysTest::keyDoesWhatAClickDoes_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeySequence>("key");
    for (const TKeyAction& row : KeyTable())
        if (InMainWindow(row) && QLatin1String(row.Window) != QLatin1String(row.Control))
            QTest::addRow("%s %s %s", row.Window, row.Control, row.Key) << QString(row.Window) << QString(row.Control) << QKeySequence::fromString(row.Key);
}
// clang-format on

// The picture each button shows while its click runs is recorded too: the
// pressed look for a panel button, from the key as from the mouse, and the
// resting look once the key is let go.
void KeysTest::keyDoesWhatAClickDoes()
{
    QFETCH(QString, panel);
    QFETCH(QString, control);
    QFETCH(QKeySequence, key);
    const QString home = panel == "FrmMain" ? "FrmGZ" : panel;
    QStringList byClick;
    QStringList byKey;
    QImage pictureByClick;
    QImage pictureByKey;
    QImage restingByClick;
    for (bool useKey : {false, true}) {
        TWindowUnderTest t;
        QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
        TypeEntries(t, home);
        QWidget* target = t.Find(control, panel == "FrmMain" ? QString() : panel);
        QImage seen;
        auto* image = qobject_cast<TPictureButton*>(target);
        if (image != nullptr)
            connect(image, &QAbstractButton::clicked, this, [&seen, image] { seen = image->Picture(); });
        if (useKey)
            QTest::keySequence(QApplication::focusWidget(), key);
        else
            QTest::mouseClick(target, Qt::LeftButton);
        // A window the action opened takes the focus once its activation is through.
        QApplication::processEvents();
        if (useKey) {
            pictureByKey = seen;
            if (image != nullptr && t.Window->isVisible())
                QTRY_COMPARE(image->Picture(), restingByClick);
            byKey = t.State();
        } else {
            pictureByClick = seen;
            if (image != nullptr)
                restingByClick = image->Picture();
            byClick = t.State();
        }
    }
    QCOMPARE(byKey, byClick);
    QCOMPARE(pictureByKey, pictureByClick);
}

// Only the panel shown answers: Esc on the bonus panel leaves the salary
// panel's entries, and the salary panel's reverse keys do nothing there.
void KeysTest::hiddenPanelsKeysSleep()
{
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
    TypeEntries(t, "FrmGZ");
    TypeEntries(t, "FrmNian");
    const auto salaryState = [&t] {
        return t.State().filter(QRegularExpression("^(FrmGZ\\.|shown |window )"));
    };
    const QStringList before = salaryState();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(salaryState(), before);
    QCOMPARE(t.Desktop.Calls, QStringList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(qobject_cast<QLineEdit*>(t.Find("txtIncome", "FrmNian"))->text(), QString());
    QCOMPARE(qobject_cast<QLineEdit*>(t.Find("txtIncome", "FrmGZ"))->text(), QStringLiteral("7000"));
}

// clang-format off
void KeysTest::unboundAltKeysTypeNothing_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // The other panel's reverse keys, and Alt keys that belong to nothing.
    QTest::newRow("salary txtIncome Alt+R") << "FrmGZ" << "txtIncome" << int(Qt::Key_R);
    QTest::newRow("salary txtIncome Alt+G") << "FrmGZ" << "txtIncome" << int(Qt::Key_G);
    QTest::newRow("salary txtIncome Alt+X") << "FrmGZ" << "txtIncome" << int(Qt::Key_X);
    QTest::newRow("salary txtIncome Alt+1") << "FrmGZ" << "txtIncome" << int(Qt::Key_1);
    QTest::newRow("salary txtSafe Alt+R") << "FrmGZ" << "txtSafe" << int(Qt::Key_R);
    QTest::newRow("salary TxtAfterTax Alt+R") << "FrmGZ" << "TxtAfterTax" << int(Qt::Key_R);
    QTest::newRow("salary CmbPoint Alt+4") << "FrmGZ" << "CmbPoint" << int(Qt::Key_4);
    QTest::newRow("bonus txtIncome Alt+T") << "FrmNian" << "txtIncome" << int(Qt::Key_T);
    QTest::newRow("bonus txtIncome Alt+A") << "FrmNian" << "txtIncome" << int(Qt::Key_A);
    QTest::newRow("bonus TxtIncomeTaxed Alt+T") << "FrmNian" << "TxtIncomeTaxed" << int(Qt::Key_T);
    QTest::newRow("bonus txtTax Alt+G") << "FrmNian" << "txtTax" << int(Qt::Key_G);
}
// clang-format on

// An Alt key that no control of the shown panel answers changes nothing:
// no letter in a field, no threshold chosen by its digit.
void KeysTest::unboundAltKeysTypeNothing()
{
    QFETCH(QString, panel);
    QFETCH(QString, control);
    QFETCH(int, key);
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
    TypeEntries(t, panel);
    QWidget* target = t.Find(control, panel);
    target->setFocus();
    const QStringList before = t.State();
    QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(t.State(), before);
}

// clang-format off
void KeysTest::heldKeyActsOnce_data()
{
    QTest::addColumn<QString>("control");  // where the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("flagged");  // whether the repeats carry Qt's flag
    const struct {
        const char* Name;
        const char* Control;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    } keys[] = {
        {"Ctrl+Return in txtIncome", "txtIncome", Qt::Key_Return, Qt::ControlModifier},
        {"Ctrl+Return in TxtAfterTax", "TxtAfterTax", Qt::Key_Return, Qt::ControlModifier},
        {"Enter in txtIncome", "txtIncome", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter in txtSafe", "txtSafe", Qt::Key_Enter, Qt::KeypadModifier},
        {"F1", "txtIncome", Qt::Key_F1, Qt::NoModifier},
    };
    for (const auto& row : keys)
        for (bool flagged : {true, false})
            QTest::addRow("%s, %s repeats", row.Name, flagged ? "flagged" : "unflagged") << QString(row.Control) << int(row.Key) << int(row.Modifiers) << flagged;
}
// clang-format on

// A key held down acts on its first press only. Its repeats would answer
// each reminder box and open the web site again and again (the recording
// desktop answers every box at once, as a held Enter did). On X11 Qt flags
// most repeats but not all; those it misses still come as a release and a
// press at one time stamp.
void KeysTest::heldKeyActsOnce()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, flagged);
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
    t.Desktop.TodayDate = test::DayAfterReminder();  // the reminder is due
    TypeEntries(t, "FrmGZ");
    t.Find(control, "FrmGZ")->setFocus();
    const auto held = Qt::KeyboardModifiers(modifiers);
    ulong time = 100000;
    // As QTest sends a key (the window's keys first, then the focused
    // control), but with the window system's time stamp.
    const auto send = [&](QEvent::Type type, bool repeat) {
        QWidget* focus = QApplication::focusWidget();
        if (type == QEvent::KeyPress &&
            qt_sendShortcutOverrideEvent(focus, time, key, held, QString(), repeat))
            return;
        QKeyEvent event(type, key, held, QString(), repeat);
        event.setTimestamp(time);
        QApplication::sendEvent(focus, &event);
    };
    send(QEvent::KeyPress, false);
    const QStringList once = t.Desktop.Calls;
    QVERIFY(!once.isEmpty() || !HasNewVersionReminder);
    for (int repeat = 0; repeat < 5; ++repeat) {
        time += 40;  // each repeat's release and press share their time
        send(QEvent::KeyRelease, flagged);
        send(QEvent::KeyPress, flagged);
    }
    time += 40;
    send(QEvent::KeyRelease, false);
    QCOMPARE(t.Desktop.Calls, once);
}

// Esc in the threshold's open list closes the list and nothing else: the
// panel's Esc (Reset) stays asleep while the list is up.
void KeysTest::escInTheOpenListOnlyClosesIt()
{
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
    TypeEntries(t, "FrmGZ");
    auto* list = qobject_cast<QComboBox*>(t.Find("CmbPoint", "FrmGZ"));
    list->setFocus();
    const QStringList before = t.State();
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(t.State(), before);
}

// Keys an edit field uses itself stay with the field: Ctrl+A selects, Ctrl+C
// copies, Home and Backspace edit; none of them presses a button.
void KeysTest::keysAreLeftToTheFieldsWhereTheyEdit()
{
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
    t.Type("FrmGZ", "txtIncome", "12345");
    auto* edit = qobject_cast<QLineEdit*>(t.Find("txtIncome", "FrmGZ"));
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), QStringLiteral("2345"));
    QCOMPARE(t.Desktop.Calls, QStringList());
}

QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
