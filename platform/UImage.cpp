// SPDX-License-Identifier: GPL-3.0-or-later
#include "UImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace quorvane {

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    // Buttons change their look as the pointer moves over them without a button held.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

void TImage::SetPicture(const QImage& picture)
{
    FPicture = picture;
    FPieces.clear();
    ApplyAutoSize();
    update();
}

const QImage& TImage::Picture() const
{
    return FPicture;
}

void TImage::SetPicturePieces(std::vector<TPicturePiece> pieces)
{
    FPicture = QImage();
    FPieces = std::move(pieces);
    update();
}

const std::vector<TPicturePiece>& TImage::PicturePieces() const
{
    return FPieces;
}

void TImage::SetAutoSize(bool on)
{
    FAutoSize = on;
    ApplyAutoSize();
}

void TImage::SetStretch(bool on)
{
    FStretch = on;
    update();
}

void TImage::SetCenter(bool on)
{
    FCenter = on;
    update();
}

void TImage::SetHint(const QString& hint)
{
    setToolTip(hint);
}

void TImage::SetHandPointer(bool on)
{
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TImage::ApplyAutoSize()
{
    if (FAutoSize && !FPicture.isNull())
        resize(FPicture.size());
}

QRect TImage::PictureRect() const
{
    if (FStretch)
        return rect();
    QRect target(QPoint(0, 0), FPicture.size());
    if (FCenter)  // integer halves, the odd pixel going right and down
        target.moveTopLeft(QPoint((width() - FPicture.width()) / 2, (height() - FPicture.height()) / 2));
    return target;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!FPieces.empty()) {
        QPainter painter(this);
        for (const TPicturePiece& piece : FPieces)
            painter.drawImage(QPointF(piece.Rect.topLeft()) / piece.Pixels.devicePixelRatio(), piece.Pixels);
        return;
    }
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, FStretch);
    painter.drawImage(PictureRect(), FPicture);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    // Qt grabs the mouse for the pressed widget until every button is up, which
    // is the capture the buttons rely on: the release comes back here.
    if (event->button() == Qt::LeftButton)
        FClicked = true;
    emit OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    emit OnMouseMove(this, event->modifiers(), event->position().toPoint());
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    const Qt::KeyboardModifiers shift = event->modifiers();
    // The click's handler may open a modal box or close the window: the event
    // must not be touched after it, and this control may be gone.
    QPointer<TImage> self(this);
    if (button == Qt::LeftButton && FClicked) {
        FClicked = false;
        if (rect().contains(pos))
            emit OnClick(this);
    }
    if (self)
        emit OnMouseUp(this, button, shift, pos);
}

}  // namespace quorvane
