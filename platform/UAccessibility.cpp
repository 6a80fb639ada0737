// SPDX-License-Identifier: GPL-3.0-or-later
#include "UAccessibility.h"

#include "UImage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaMethod>

namespace quorvane {

namespace {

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

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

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

QAccessibleInterface* AccessibleImageFactory(const QString&, QObject* object)
{
    // Qt asks with the most derived class first, so TMyImage arrives here too.
    if (auto* image = qobject_cast<TImage*>(object))
        return new TAccessibleImage(image);
    return nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(AccessibleImageFactory);
}

}  // namespace quorvane
