// SPDX-License-Identifier: GPL-3.0-or-later
#include "BonusButtonArt.h"

#include "ChooserCaption.h"
#include "SkinCanvas.h"
#include "GlyphStamp.h"
#include "SkinFonts.h"
#include "SalaryButtonArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace quorvane {

namespace {

// The rosette: about 60 pixels across, level with the salary coin.
const QPointF Centre(47.0, 38.5);
// The scallops are centred on the body's edge, so the rosette reaches 25.5 + 4.6 = 30.1 pixels
// from its centre.
constexpr double BodyRadius = 25.5;
constexpr double ScallopRadius = 4.6;
constexpr int Scallops = 16;

QPainterPath Disc(QPointF centre, double radius)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc;
}

QPainterPath Rosette(QPointF centre)
{
    QPainterPath shape = Disc(centre, BodyRadius);
    for (int i = 0; i < Scallops; ++i) {
        const double angle = 2 * M_PI * i / Scallops;
        // Sixteen scallops stand 22.5 degrees, about 10 pixels, apart and are 9.2 wide, so a
        // sliver of the body's edge shows between neighbours.
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * BodyRadius;
        // Uniting the discs leaves a single silhouette; otherwise the stroke in PaintRosette would
        // also trace the arcs inside the body.
        shape = shape.united(Disc(at, ScallopRadius));
    }
    return shape;
}

void PaintBackground(QImage& picture)
{
    const QRect area(QPoint(), LayoutSize(picture));
    QLinearGradient down(0, 0, 0, area.height());
    down.setColorAt(0, QColor(0x2E, 0xBD, 0xFF));
    down.setColorAt(1, QColor(0x0B, 0xAC, 0xF4));
    QPainter(&picture).fillRect(area, down);
}

void PaintShadow(QPainter& painter)
{
    const QPointF offset(1.5, 3.0);
    QRadialGradient soft(Centre + offset, BodyRadius + ScallopRadius + 4);
    // The colour holds to 0.78 of the 34.1 pixel radius, about 26.6, then fades to nothing at the
    // disc's edge, so no hard rim shows.
    soft.setColorAt(0.78, QColor(5, 45, 90, 90));
    soft.setColorAt(1.00, QColor(5, 45, 90, 0));
    painter.fillPath(Disc(Centre + offset, BodyRadius + ScallopRadius + 4), soft);
}

void PaintRosette(QPainter& painter)
{
    QLinearGradient rim(Centre - QPointF(30, 30), Centre + QPointF(30, 30));
    rim.setColorAt(0.0, QColor(0xD0, 0x55, 0x38));
    rim.setColorAt(0.5, QColor(0xA4, 0x30, 0x1C));
    rim.setColorAt(1.0, QColor(0x6E, 0x18, 0x0C));
    painter.fillPath(Rosette(Centre), rim);
    painter.strokePath(Rosette(Centre), QPen(QColor(0x5A, 0x12, 0x08, 160), 0.8));

    // A gold ring between the scalloped rim and the medal's face.
    painter.fillPath(Disc(Centre, 22.0), QColor(0xF6, 0xC9, 0x4A));
    // Shifted down and right, this brown disc peeks out from under the face only on that side, as
    // a thin shadow inside the gold ring.
    painter.fillPath(Disc(Centre + QPointF(0.4, 0.6), 20.4), QColor(0x9A, 0x5A, 0x10));

    QRadialGradient face(Centre - QPointF(6, 8), 28);
    face.setColorAt(0.0, QColor(0xD8, 0x50, 0x32));
    face.setColorAt(0.6, QColor(0xAE, 0x32, 0x1C));
    face.setColorAt(1.0, QColor(0x80, 0x1E, 0x0E));
    painter.fillPath(Disc(Centre, 20.0), face);
}

void PaintCharacter(QImage& picture)
{
    const TGlyphStamp mark(QStringLiteral("奖"), RosetteFont(), RosetteFont(), ScaleOf(picture));
    // Truncation gives a box from (28, 19), whose middle is (47.5, 38.5), within half a pixel of
    // Centre.
    const QRect faceBox(int(Centre.x() - 19), int(Centre.y() - 19), 39, 39);
    const QPointF at = mark.CentredIn(faceBox);
    // The outline goes first because its grown coverage includes the strokes themselves and would
    // hide the yellow if painted later.
    mark.PaintOutline(picture, at, QColor(0x50, 0x10, 0x04, 200));
    mark.Paint(picture, at, QColor(0xFF, 0xE2, 0x3C));
}

void PaintGloss(QPainter& painter)
{
    QPainterPath highlight;
    // This ellipse spans rows 13 to 38; the intersection cuts off what would spill past the gold
    // ring, whose top is at 16.5.
    highlight.addEllipse(QPointF(Centre.x(), Centre.y() - 13), BodyRadius - 4, BodyRadius - 13);
    highlight = highlight.intersected(Disc(Centre, 22.0));
    QLinearGradient shine(0, Centre.y() - 26, 0, Centre.y());
    shine.setColorAt(0.0, QColor(255, 255, 255, 120));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(highlight, shine);
}

}  // namespace

QImage DrawBonusButton(int scale)
{
    QImage picture = NewCanvas(ChooserSide, ChooserSide, scale, QImage::Format_RGB32);
    PaintBackground(picture);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintShadow(painter);
        PaintRosette(painter);
    }
    // The character opens its own painter on the picture, and a QImage takes one at a time, hence
    // the scopes around it. The gloss follows so that it shines over the character too.
    PaintCharacter(picture);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintGloss(painter);
    }
    // Drawn last, since the shadow's faint edge reaches down to about row 75, into the caption's
    // rows.
    PaintChooserCaption(picture, QStringLiteral("年终奖"));
    return picture;
}

}  // namespace quorvane
