// SPDX-License-Identifier: GPL-3.0-or-later
#include "UAccessibility.h"

#include "UImage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace quorvane {

namespace {

// Dynamic properties, so that any control can carry them and the interfaces
// below read them on every query: a key bound after a screen reader first
// looked is still reported.
const char* const PressKeyProperty = "quorvanePressKey";
const char* const PressableProperty = "quorvanePressable";  // its role

QStringList PressKeyBindings(const QWidget* control, const QString& actionName)
{
    const QString key = PressKey(control);
    if (actionName != QAccessibleActionInterface::pressAction() || key.isEmpty())
        return {};
    return {key};
}

// A picture is a graphic, with its accessible name as the words for it.
// Qt would describe a control without a description by its hint; the hint
// only repeats the name and the key, which the reader already has from the
// name and the Press action's key binding.
class TAccessibleImage : public QAccessibleWidget {
public:
    explicit TAccessibleImage(QWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// A button of the program's own, drawn by itself: a Button named by its
// accessible name, or a Link named by its text. Its Press action is Qt's
// animated click, which runs after the reader's request has been answered
// (a handler may wait in a modal box, and the reader must not wait with it);
// its key is the one bound to it, in the words its hint shows.
class TAccessiblePressable : public QAccessibleWidget {
public:
    TAccessiblePressable(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();  // not the hint
        QString words = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && words.isEmpty())
            words = Button()->text();
        return words;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            Button()->animateClick();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return PressKeyBindings(widget(), actionName);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A drop-down list named by its caption. Qt names a list by its chosen item
// on Linux (and leaves the caption to the labelled-by relation), so a screen
// reader would announce the threshold list as "3500" rather than "起征点,
// 3500". Its value is the chosen item, and so is its description where it has
// none of its own: the desktop's bridge hands a list's value to no reader, its
// description to every one, and says when it changes. Its one child is the
// popup's list and its actions open and close that popup, as with Qt's own
// list.
class TAccessibleList : public QAccessibleWidget {
public:
    explicit TAccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox)
    {
        // Made once per list, when a reader first asks about it.
        QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
            QAccessibleEvent changed(list, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        });
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return List()->currentText();
        if (t == QAccessible::Description && List()->accessibleDescription().isEmpty())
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

QAccessibleInterface* AccessibleControlFactory(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        const QVariant role = button->property(PressableProperty);
        return role.isValid() ? new TAccessiblePressable(button, QAccessible::Role(role.toInt())) : nullptr;
    }
    // Qt asks with the most derived class first, so every picture arrives here.
    if (auto* image = qobject_cast<TImage*>(object))
        return new TAccessibleImage(image);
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

void MarkAsButton(QAbstractButton* button)
{
    button->setProperty(PressableProperty, int(QAccessible::Button));
}

void MarkAsLink(QAbstractButton* link)
{
    link->setProperty(PressableProperty, int(QAccessible::Link));
}

void InstallAccessibleControls()
{
    QAccessible::installFactory(AccessibleControlFactory);
}

}  // namespace quorvane
