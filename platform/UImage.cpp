// SPDX-License-Identifier: GPL-3.0-or-later
#include "UImage.h"

#include "UImageList.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace quorvane {
namespace {

// Qt draws a 32-bit picture by copying its pixels; any other it converts as
// it draws, and a draw of more than a few dozen rows it splits across helper
// threads it starts for the purpose. The skin's 24-bit looks are therefore
// drawn a band of rows at a time, each converted on this thread in a small
// buffer the heap reuses, and only the bands the paint needs.
constexpr int BandPixels = 16384;
constexpr int BandRows = 64;

// A picture this large (the title band, the tax table) is mostly drawn once:
// its pixels are let go after its first paint, and decoded again should a
// later paint need them; a picture painted again keeps them from then on
// (the title band under the close and minimise buttons, as the pointer
// passes). Held from the start they would be a sixth of the program's
// memory above an empty window.
constexpr qsizetype ForgottenPixels = 65536;

void DrawAtOwnSize(QPainter& painter, QPointF at, const QImage& look, const QRect& dirty)
{
    if (look.depth() == 32) {
        painter.drawImage(at, look);
        return;
    }
    const qreal density = look.devicePixelRatio();
    const int rows = std::clamp(BandPixels / look.width(), 2, BandRows) & ~1;  // whole layout pixels at 2x
    for (int top = 0; top < look.height(); top += rows) {
        const int height = std::min(rows, look.height() - top);
        const QRectF band(at.x(), at.y() + top / density, look.width() / density, height / density);
        if (!band.intersects(dirty))
            continue;
        QImage part(look.constScanLine(top), look.width(), height, look.bytesPerLine(), look.format());
        part.setDevicePixelRatio(density);
        painter.drawImage(band.topLeft(), part);
    }
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    // Buttons change their look as the pointer moves over them without a button held.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

void TImage::SetPicture(const TPicture& picture)
{
    FPicture = picture;
    FFirstPaint = true;
    FPieces.reset();
    FDoublePieces.reset();
    ApplyAutoSize();
    update();
}

const QImage& TImage::Picture()
{
    return FPicture.Base();
}

void TImage::SetPicturePieces(std::function<std::vector<TPicturePiece>()> loadPieces,
                              std::function<std::vector<TPicturePiece>()> loadDouble)
{
    FPicture = TPicture();
    FPieces.emplace(std::move(loadPieces));
    FDoublePieces.reset();
    if (loadDouble)
        FDoublePieces.emplace(std::move(loadDouble));
    update();
}

const TImage::TPieces& TImage::PiecesForRatio(qreal ratio)
{
    if (ratio > 1.0 && FDoublePieces && !FDoublePieces->Get().empty())
        return FDoublePieces->Get();
    return FPieces->Get();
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

void TImage::ApplyAutoSize()
{
    if (FAutoSize && !FPicture.IsNull())
        resize(FPicture.Size());
}

QRect TImage::PictureRect() const
{
    if (FStretch)
        return rect();
    const QSize size = FPicture.Size();
    QRect target(QPoint(0, 0), size);
    if (FCenter)  // integer halves, the odd pixel going right and down
        target.moveTopLeft(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2));
    return target;
}

void TImage::paintEvent(QPaintEvent* event)
{
    const bool pieces = FPieces.has_value();
    if (!pieces && FPicture.IsNull())
        return;
    QPainter painter(this);
    // The density of what is painted on: the screen's, or that of a picture
    // the window is rendered into.
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target != nullptr ? target->devicePixelRatioF() : devicePixelRatioF();
    if (pieces) {
        for (const TPicturePiece& piece : PiecesForRatio(ratio)) {
            const qreal density = piece.Pixels.devicePixelRatio();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, density != ratio);
            DrawAtOwnSize(painter, QPointF(piece.Rect.topLeft()) / density, piece.Pixels, event->rect());
        }
        return;
    }
    const QImage look = FPicture.ForRatio(ratio);
    // A look of the screen's own density is copied pixel for pixel; a
    // stretched picture, or a look of another density, is resampled smoothly
    // rather than doubled or dropped pixel by pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, FStretch || look.devicePixelRatio() != ratio);
    const QRect place = PictureRect();
    if (QSizeF(place.size()) == look.deviceIndependentSize()) {
        DrawAtOwnSize(painter, place.topLeft(), look, event->rect());
        // A look fitted to a screen between 1 and 2 is kept: remaking it means
        // decoding the dense look and scaling it down.
        const bool remade = look.devicePixelRatio() == 1.0 || look.devicePixelRatio() == 2.0;
        if (FFirstPaint && remade && qsizetype(look.width()) * look.height() >= ForgottenPixels)
            FPicture.Forget();
        FFirstPaint = false;
    } else
        painter.drawImage(place, look);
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

void ShowListImage(TImage* image, TImageList* list, int index)
{
    image->SetPicture(QImage());  // drops the layout's picture
    // The new bitmap, with the list's dense look of the image for dense screens.
    image->SetPicture(list != nullptr ? list->Look(index) : TPicture());
}

}  // namespace quorvane
