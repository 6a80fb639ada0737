// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPictureButton.h"

#include "UAccessibility.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>

namespace quorvane {

TPictureButton::TPictureButton(QWidget* parent) : QAbstractButton(parent)
{
    // The Tab key goes through the entry fields only; the buttons have keys.
    setFocusPolicy(Qt::NoFocus);
    MarkAsButton(this);
    setMouseTracking(true);  // moves without a button held bring the hover look
    FKeyLook.setSingleShot(true);
    connect(&FKeyLook, &QTimer::timeout, this, [this] { update(); });
}

void TPictureButton::SetPicture(const TPicture& picture)
{
    FPicture = picture;
    if (!picture.IsNull())
        resize(picture.Size());
    update();
}

void TPictureButton::SetLooks(const TImageList& list, int resting, int pressed, int hover)
{
    FList = list;
    FLooks.clear();
    FResting = resting;
    FPressed = pressed;
    FHover = hover;
    update();
}

TPicture& TPictureButton::ListLook(int index)
{
    auto found = FLooks.find(index);
    if (found == FLooks.end())
        found = FLooks.emplace(index, FList ? FList->Look(index) : TPicture()).first;
    return found->second;
}

TPicture& TPictureButton::Shown()
{
    if (FPressed >= 0 && (isDown() || FHeldElsewise || FClicking || FKeyLook.isActive()))
        return ListLook(FPressed);
    if (FHovering)
        return ListLook(FHover);
    return FUsed && FResting >= 0 ? ListLook(FResting) : FPicture;
}

const QImage& TPictureButton::Picture()
{
    return Shown().Base();
}

void TPictureButton::ClickByKey(int lookMs)
{
    FUsed = true;
    FClicking = true;
    repaint();  // seen while the click runs, as while a mouse button is held
    QPointer<TPictureButton> self(this);
    click();
    if (self.isNull())
        return;  // the click closed the window
    FClicking = false;
    FKeyLook.start(lookMs);
}

QSize TPictureButton::sizeHint() const
{
    return FPicture.Size();
}

// The style marks buttons for hover repaints; the looks here do not follow
// the style's hover, and a repaint would redraw the pictures beneath too.
bool TPictureButton::event(QEvent* event)
{
    const bool handled = QAbstractButton::event(event);
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_Hover, false);
    return handled;
}

void TPictureButton::paintEvent(QPaintEvent*)
{
    TPicture& look = Shown();
    if (look.IsNull())
        return;
    QPainter painter(this);
    // The density of what is painted on: the screen's, or that of a picture
    // the window is rendered into.
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target != nullptr ? target->devicePixelRatioF() : devicePixelRatioF();
    const QImage image = look.ForRatio(ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, image.devicePixelRatio() != ratio);
    painter.drawImage(QPointF(0, 0), image);
}

// The hover look comes with the pointer's first move over the button, not
// with its arrival: a window that opens under the pointer draws its buttons once.
void TPictureButton::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
    if (FHover >= 0 && !FHovering && rect().contains(event->position().toPoint())) {
        FHovering = true;
        FUsed = true;
        update();
    }
}

void TPictureButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    if (FHovering) {
        FHovering = false;
        update();
    }
}

void TPictureButton::mousePressEvent(QMouseEvent* event)
{
    FUsed = true;
    if (event->button() == Qt::LeftButton) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    // Any button shows the pressed look; only the left one clicks.
    FHeldElsewise = true;
    update();
    event->accept();
}

void TPictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        FHeldElsewise = false;
        update();
        event->accept();
        return;
    }
    // The pressed look stays while the click's action runs (a box it opens
    // included): Qt lets the button up before it reports the click.
    QPointer<TPictureButton> self(this);
    FClicking = isDown();
    QAbstractButton::mouseReleaseEvent(event);
    if (self.isNull())
        return;
    FClicking = false;
    update();
}

}  // namespace quorvane
