// SPDX-License-Identifier: GPL-3.0-or-later
#include "UKeyBindings.h"

#include "UAccessibility.h"
#include "UControlRow.h"
#include "UKeyRepeat.h"
#include "UKeyTable.h"
#include "UPictureButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace quorvane {

namespace {

// Keeps the letters of Alt keys out of the fields and lists it watches. An
// Alt key that the shown panel binds never gets here (its shortcut takes it);
// one that belongs to the hidden panel (Alt+R beside the salary) or to
// nothing (Alt+G, Alt+1) would type its letter, or choose a threshold by it.
// Ctrl+Alt, which stands for AltGr on some desktops, still types.
class TAltKeyGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && IsAltText(static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    static bool IsAltText(const QKeyEvent* key)
    {
        const Qt::KeyboardModifiers held = key->modifiers();
        return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) &&
               !key->text().isEmpty() && key->text().at(0).isPrint();
    }
};

// Leaves Esc to a list that is open: it closes the list, as Esc closes a
// menu, instead of pressing the window's Esc key (Reset), which would empty
// the whole panel. Qt asks the focused control whether it wants a key before
// trying the window's keys (a shortcut override); the open list's view says
// yes for Esc, and the popup then closes itself on it.
class TOpenListEsc : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A held key acts once. Qt leaves a key's flagged repeats to the field (the
// shortcuts do not repeat, the panels' Enter skips them), but the repeats it
// misses on X11 would press the key's button again and again: the
// calculation and its reminder, F1 and the web site. Those of a key that
// starts an action (the key table's and Enter) are taken from every window:
// the window's keys are told the field wants them, and the field never gets
// them.
class THeldKeyGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!FRepeat.IsRepeat(*key) || !StartsAnAction(*key))
            return QObject::eventFilter(watched, event);
        if (type == QEvent::ShortcutOverride)
            event->accept();
        return true;
    }

private:
    static bool StartsAnAction(const QKeyEvent& key)
    {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
            return true;
        const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
        for (const TKeyAction& row : KeyTable())
            if (KeyOf(row.Key)[0] == pressed)
                return true;
        return false;
    }

    TKeyRepeat FRepeat;
};

void GuardHeldKeys()
{
    static QPointer<THeldKeyGuard> guard;
    if (!guard.isNull() || QCoreApplication::instance() == nullptr)
        return;
    guard = new THeldKeyGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

void GuardFieldsAndLists(QWidget* window)
{
    auto* altGuard = new TAltKeyGuard(window);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->installEventFilter(altGuard);
    auto* escGuard = new TOpenListEsc(window);
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        list->installEventFilter(altGuard);
        // The view is seen only while the list is open.
        list->view()->installEventFilter(escGuard);
    }
}

}  // namespace

QKeySequence KeyOf(const char* key)
{
    return QKeySequence::fromString(QString::fromLatin1(key), QKeySequence::PortableText);
}

QString KeyText(const char* key)
{
    // The words of the table, as --help and the manual page write them: Qt's
    // Chinese translation would make "Ctrl+Return" "Ctrl+回车" here alone.
    return KeyOf(key).toString(QKeySequence::PortableText);
}

namespace {
QString HintText(const char* hint, const char* key)
{
    return QString::fromUtf8(hint) + QStringLiteral(" (") + KeyText(key) + QLatin1Char(')');
}
}  // namespace

void PressByKey(QWidget* control)
{
    if (auto* picture = qobject_cast<TPictureButton*>(control))
        picture->ClickByKey(KeyPressedLookMs);
    else if (auto* link = qobject_cast<QAbstractButton*>(control))
        link->click();
}

void BindKey(QWidget* window, QWidget* control, const TRowKey& key, bool shortcut)
{
    control->setToolTip(HintText(key.Hint, key.Key));
    // A button of the desktop's look is Qt's own, key and screen reader alike.
    if (auto* push = qobject_cast<QPushButton*>(control)) {
        push->setShortcut(KeyOf(key.Key));
        return;
    }
    SetPressKey(control, KeyText(key.Key));
    if (!shortcut)
        return;
    auto* keyShortcut = new QShortcut(KeyOf(key.Key), window);
    keyShortcut->setContext(Qt::WindowShortcut);
    keyShortcut->setAutoRepeat(false);
    QObject::connect(keyShortcut, &QShortcut::activated, control, [control] { PressByKey(control); });
}

void GuardKeys(QWidget* window)
{
    GuardFieldsAndLists(window);
    GuardHeldKeys();
}

}  // namespace quorvane
