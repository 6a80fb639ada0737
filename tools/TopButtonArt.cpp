// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopButtonArt.h"

#include "SkinCanvas.h"
#include "SkinColours.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quorvane {

namespace {

const QColor CloseTop(0x4B, 0xC6, 0xFF);
const QColor CloseBottom(0x38, 0xB9, 0xF6);
const QColor MiniTopLeft(0x5E, 0xCE, 0xFF);
const QColor MiniBottomRight(0x2C, 0xBD, 0xFF);

// RGB32 keeps no alpha, so each button covers the whole square with its background before the sign
// is drawn.
QImage Blank(int scale)
{
    return NewCanvas(TopButtonSide, TopButtonSide, scale, QImage::Format_RGB32);
}

// The cross fills pixels 10 to 21 across and 10 to 20 down: two strokes of about
// two pixels corner to corner of that box.
void PaintCross(QImage& picture)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath cross;
    cross.moveTo(11.0, 11.0);
    cross.lineTo(21.0, 20.0);
    cross.moveTo(21.0, 11.0);
    cross.lineTo(11.0, 20.0);
    // The path's ends lie inside the box because a square cap lengthens each stroke by half the
    // pen's width, here 1 pixel.
    painter.strokePath(cross, QPen(Qt::white, 2.0, Qt::SolidLine, Qt::SquareCap));
}

// The bar fills pixels 9 to 21 across on rows 20 and 21, sharp-edged.
void PaintBar(QImage& picture)
{
    QPainter(&picture).fillRect(9, 20, 13, 2, Qt::white);
}

// The top row is always drawn; the right column, at x = 29, is only for the button that touches
// the window's right edge.
void PaintOutline(QImage& picture, bool rightColumn)
{
    QPainter painter(&picture);
    painter.fillRect(0, 0, TopButtonSide, 1, skin::Outline);
    if (rightColumn)
        painter.fillRect(TopButtonSide - 1, 0, 1, TopButtonSide, skin::Outline);
}

}  // namespace

QImage DrawCloseButton(bool hover, int scale)
{
    QImage picture = Blank(scale);
    if (hover) {
        picture.fill(skin::CloseHover);
    } else {
        QLinearGradient down(0, 0, 0, TopButtonSide);
        down.setColorAt(0, CloseTop);
        down.setColorAt(1, CloseBottom);
        // The painter works in the layout's pixels, so the rectangle stays 30 by 30 at scale 2,
        // where the image itself is 60 by 60.
        QPainter(&picture).fillRect(QRect(QPoint(), LayoutSize(picture)), down);
    }
    // The background must come first, as it would cover the cross.
    PaintCross(picture);
    if (!hover)
        PaintOutline(picture, true);
    return picture;
}

QImage DrawMiniButton(bool hover, int scale)
{
    QImage picture = Blank(scale);
    if (hover) {
        picture.fill(skin::MiniHover);
    } else {
        // The colour runs from the top-left corner to the bottom-right one, unlike the close
        // button's, which changes only downwards.
        QLinearGradient diagonal(0, 0, TopButtonSide, TopButtonSide);
        diagonal.setColorAt(0, MiniTopLeft);
        diagonal.setColorAt(1, MiniBottomRight);
        QPainter(&picture).fillRect(QRect(QPoint(), LayoutSize(picture)), diagonal);
    }
    PaintBar(picture);
    if (!hover)
        PaintOutline(picture, false);
    return picture;
}

}  // namespace quorvane
