// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalaryButtonArt.h"

#include "ChooserCaption.h"
#include "GlyphStamp.h"
#include "SkinCanvas.h"
#include "SkinFonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quorvane {

namespace {

// The coin: about 59 pixels across, its top 9 pixels below the picture's top.
const QPointF Centre(47.0, 38.5);
constexpr double Radius = 29.5;

QPainterPath Disc(double radius, QPointF centre = Centre)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc;
}

void PaintShadow(QPainter& painter)
{
    QRadialGradient soft(Centre + QPointF(1.5, 3.0), Radius + 4);
    soft.setColorAt(0.80, QColor(10, 50, 90, 80));
    soft.setColorAt(1.00, QColor(10, 50, 90, 0));
    painter.fillPath(Disc(Radius + 4, Centre + QPointF(1.5, 3.0)), soft);

    // A contact shadow on the ground below the coin.
    const QPointF ground(Centre.x() + 1, 70.0);
    QRadialGradient pool(ground, 24);
    pool.setColorAt(0.0, QColor(10, 50, 90, 90));
    pool.setColorAt(1.0, QColor(10, 50, 90, 0));
    painter.save();
    painter.translate(ground);
    painter.scale(1.0, 0.2);
    painter.translate(-ground);
    painter.fillPath(Disc(24, ground), pool);
    painter.restore();
}

void PaintCoin(QPainter& painter)
{
    // Rim: lit from the top left.
    QLinearGradient rim(Centre - QPointF(Radius, Radius), Centre + QPointF(Radius, Radius));
    rim.setColorAt(0.0, QColor(0xFF, 0xC2, 0x4A));
    rim.setColorAt(0.5, QColor(0xF4, 0x8A, 0x10));
    rim.setColorAt(1.0, QColor(0xB8, 0x4E, 0x00));
    painter.fillPath(Disc(Radius), rim);
    // A darker edge keeps the coin crisp against the pale band.
    painter.strokePath(Disc(Radius - 0.5), QPen(QColor(0xB0, 0x48, 0x00, 190), 1.0));

    // The rim's inner bevel faces the other way, so the face looks sunk into it.
    QLinearGradient bevel(0, Centre.y() - Radius, 0, Centre.y() + Radius);
    bevel.setColorAt(0.0, QColor(0xC0, 0x58, 0x00));
    bevel.setColorAt(1.0, QColor(0xFF, 0xD0, 0x70));
    painter.fillPath(Disc(Radius - 3.0), bevel);

    QRadialGradient face(Centre - QPointF(8, 11), Radius * 1.25);
    face.setColorAt(0.0, QColor(0xFF, 0xD2, 0x5E));
    face.setColorAt(0.45, QColor(0xFF, 0xA0, 0x22));
    face.setColorAt(1.0, QColor(0xE8, 0x6C, 0x00));
    painter.fillPath(Disc(Radius - 4.5), face);

    // An engraved ring inside the face.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xC8, 0x5C, 0x00, 150), 1.0));
    painter.drawEllipse(Centre, Radius - 8.0, Radius - 8.0);
    painter.setPen(QPen(QColor(0xFF, 0xE4, 0xA0, 150), 1.0));
    painter.drawEllipse(Centre + QPointF(0.6, 0.8), Radius - 8.0, Radius - 8.0);
}

void PaintYen(QImage& picture)
{
    const TGlyphStamp yen(QStringLiteral("¥"), YenFont(), YenFont(), ScaleOf(picture));
    const QRect faceBox(int(Centre.x() - 20), int(Centre.y() - 20), 41, 41);
    const QPointF at = yen.CentredIn(faceBox);
    yen.Paint(picture, at + QPointF(1, 1), QColor(0xA8, 0x46, 0x00, 170));
    yen.Paint(picture, at, Qt::white);
}

void PaintGloss(QPainter& painter)
{
    // A highlight on the upper half, clipped to the face.
    QPainterPath highlight;
    highlight.addEllipse(QPointF(Centre.x(), Centre.y() - 12), Radius - 7, Radius - 15);
    highlight = highlight.intersected(Disc(Radius - 4.5));
    QLinearGradient shine(0, Centre.y() - Radius, 0, Centre.y());
    shine.setColorAt(0.0, QColor(255, 255, 255, 200));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(highlight, shine);
}

}  // namespace

QImage DrawSalaryButton(const QImage& titleBand)
{
    // The button stands on the title band: its background is the band's own
    // pixels behind it, at the band's scale.
    const int scale = ScaleOf(titleBand);
    QImage picture = titleBand.copy(QRect(SalaryButtonPlace * scale, QSize(ChooserSide, ChooserSide) * scale))
                         .convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintShadow(painter);
        PaintCoin(painter);
    }
    PaintYen(picture);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintGloss(painter);
    }
    PaintChooserCaption(picture, QStringLiteral("工资"));
    return picture;
}

}  // namespace quorvane
