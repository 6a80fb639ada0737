// SPDX-License-Identifier: GPL-3.0-or-later
#include "UAccessibility.h"

#include "UImage.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>

namespace quorvane {

namespace {

// Dynamic properties, so that any control can carry them and the interfaces
// below read them on every query: a key bound after a screen reader first
// looked is still reported.
const char* const PressKeyProperty = "quorvanePressKey";
const char* const LinkProperty = "quorvaneLink";

QStringList PressKeyBindings(const QWidget* control, const QString& actionName)
{
    const QString key = PressKey(control);
    if (actionName != QAccessibleActionInterface::pressAction() || key.isEmpty())
        return {};
    return {key};
}

// QObject lets only its subclasses ask whether a signal has a receiver; this
// class exists to ask that about any picture. Forming the member pointer through
// a subclass is what the access rule allows; the pointer then works on any object.
class TClickProbe : public TImage {
public:
    static bool HasClickHandler(const TImage* image)
    {
        static const QMetaMethod click = QMetaMethod::fromSignal(&TImage::OnClick);
        return (image->*(&TClickProbe::isSignalConnected))(click);
    }
};

// Whether a picture is a button is asked on every query rather than fixed at
// creation: windows connect their handlers after the controls exist, and a
// screen reader may already have looked at them by then.
class TAccessibleImage : public QAccessibleWidget {
public:
    explicit TAccessibleImage(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return IsButton() ? QAccessible::Button : QAccessible::Graphic;
    }

    // Qt would describe a control without a description by its hint; the
    // hint only repeats the name and the key, which the reader already has
    // from the name and the Press action's key binding.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (IsButton())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && IsButton())
            PostClick();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return IsButton() ? PressKeyBindings(widget(), actionName) : QStringList();
    }

private:
    TImage* Image() const { return static_cast<TImage*>(widget()); }
    bool IsButton() const { return TClickProbe::HasClickHandler(Image()); }

    // The click runs after the screen reader's request has been answered: a
    // handler may wait in a modal box, and the reader must not wait with it
    // (Qt's own push buttons press the same way). Only OnClick is raised, as a
    // left click raises it; the pressed and released looks belong to the mouse.
    void PostClick()
    {
        TImage* image = Image();
        // With the picture as context, the call is dropped if it is gone by then.
        QMetaObject::invokeMethod(
            image, [image] { emit image->OnClick(image); }, Qt::QueuedConnection);
    }
};

// A label that opens something when clicked. Its words are its text, as a
// plain label's are; the click is posted as mouse events, the way the user
// makes it, so the label's own click handling runs unchanged.
class TAccessibleLink : public QAccessibleWidget {
public:
    explicit TAccessibleLink(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();  // not the hint, as for the pictures
        QString words = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && words.isEmpty())
            words = static_cast<QLabel*>(widget())->text();
        return words;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            PostClick();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return PressKeyBindings(widget(), actionName);
    }

private:
    void PostClick()
    {
        QWidget* label = widget();
        const QPointF middle = QRectF(label->rect()).center();
        const QPointF global = label->mapToGlobal(middle);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(
                label, new QMouseEvent(type, middle, global, Qt::LeftButton, held, Qt::NoModifier));
        }
    }
};

// A drop-down list named by its caption. Qt names a list by its chosen item
// on Linux (and leaves the caption to the labelled-by relation), so a screen
// reader would announce the threshold list as "3500" rather than "起征点,
// 3500". Its value is the chosen item; its one child is the popup's list and
// its actions open and close that popup, as with Qt's own list.
class TAccessibleList : public QAccessibleWidget {
public:
    explicit TAccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return List()->currentText();
        QString words = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && words.isEmpty())
            words = List()->currentText();  // a list without a name of its own
        return words;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (List()->view()->isVisible())
            List()->hidePopup();
        else
            List()->showPopup();
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* AccessibleImageFactory(const QString&, QObject* object)
{
    // Qt asks with the most derived class first, so TMyImage arrives here too.
    if (auto* image = qobject_cast<TImage*>(object))
        return new TAccessibleImage(image);
    if (auto* label = qobject_cast<QLabel*>(object); label && label->property(LinkProperty).toBool())
        return new TAccessibleLink(label);
    if (auto* list = qobject_cast<QComboBox*>(object); list && !list->isEditable())
        return new TAccessibleList(list);
    return nullptr;
}

}  // namespace

void SetPressKey(QWidget* control, const QString& key)
{
    control->setProperty(PressKeyProperty, key.isEmpty() ? QVariant() : QVariant(key));
}

QString PressKey(const QWidget* control)
{
    return control->property(PressKeyProperty).toString();
}

void MarkAsLink(QLabel* label)
{
    label->setProperty(LinkProperty, true);
}

void InstallAccessibleControls()
{
    QAccessible::installFactory(AccessibleImageFactory);
}

}  // namespace quorvane
