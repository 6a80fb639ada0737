// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnnualTileArt.h"

#include "ChooserCaption.h"
#include "GlyphStamp.h"
#include "SalaryButtonArt.h"
#include "SkinCanvas.h"
#include "SkinFonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quorvane {

namespace {

// The page: 51 pixels across and 52 down, its rings reaching up to row 8 and
// the months' sheets down to row 71, about the coin's and the rosette's size.
const QRectF Page(21.5, 15.5, 51, 52);
constexpr double PageRadius = 5.0;
constexpr double HeaderHeight = 14.0;
constexpr double RingX[] = {35.0, 59.0};
const QPointF Centre = Page.center();

// The glow of the lit look ends three pixels inside the tile's edges, which stay the band's.
constexpr double GlowRadius = 38.0;
const QColor LitCaption(0xD2, 0xFF, 0xFE);

QPainterPath Rounded(const QRectF& box, double radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

void PaintShadow(QPainter& painter)
{
    const QRectF soft = Page.translated(1.5, 3.0).adjusted(-3, -3, 3, 3);
    QRadialGradient blur(soft.center(), soft.width() * 0.62);
    blur.setColorAt(0.70, QColor(10, 50, 90, 80));
    blur.setColorAt(1.00, QColor(10, 50, 90, 0));
    painter.fillPath(Rounded(soft, PageRadius + 3), blur);

    // A contact shadow on the ground below the calendar.
    const QPointF ground(Centre.x() + 1, 70.0);
    QRadialGradient pool(ground, 26);
    pool.setColorAt(0.0, QColor(10, 50, 90, 90));
    pool.setColorAt(1.0, QColor(10, 50, 90, 0));
    painter.save();
    painter.translate(ground);
    painter.scale(1.0, 0.2);
    painter.translate(-ground);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pool);
    painter.drawEllipse(ground, 26, 26);
    painter.restore();
}

// The months behind the page: two sheets peeking out below it, each a little
// greyer, so the page reads as the top of a year's pad.
void PaintSheets(QPainter& painter)
{
    const QColor sheets[] = {QColor(0xC9, 0xD1, 0xDA), QColor(0xE4, 0xE8, 0xEE)};
    for (int i = 0; i < 2; ++i) {
        const double drop = 2.0 * (2 - i);
        const QRectF sheet = Page.adjusted(1.0 * (2 - i), drop, -1.0 * (2 - i), drop);
        painter.fillPath(Rounded(sheet, PageRadius), sheets[i]);
        painter.strokePath(Rounded(sheet, PageRadius), QPen(QColor(0x7A, 0x88, 0x98, 170), 0.8));
    }
}

void PaintPage(QPainter& painter)
{
    const QPainterPath page = Rounded(Page, PageRadius);
    QLinearGradient paper(0, Page.top(), 0, Page.bottom());
    paper.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    paper.setColorAt(1.0, QColor(0xEC, 0xF0, 0xF4));
    painter.fillPath(page, paper);

    // The red header strip across the top of the page.
    QPainterPath header;
    header.addRect(QRectF(Page.left(), Page.top(), Page.width(), HeaderHeight));
    header = header.intersected(page);
    QLinearGradient red(0, Page.top(), 0, Page.top() + HeaderHeight);
    red.setColorAt(0.0, QColor(0xF2, 0x5C, 0x42));
    red.setColorAt(1.0, QColor(0xC0, 0x26, 0x18));
    painter.fillPath(header, red);
    painter.fillRect(QRectF(Page.left(), Page.top() + HeaderHeight, Page.width(), 1.0),
                     QColor(0x8A, 0x18, 0x0E, 140));

    painter.strokePath(page, QPen(QColor(0x6E, 0x7C, 0x8C, 200), 1.0));
}

// Two binder rings through the header: a dark hole and a steel loop over the top edge.
void PaintRings(QPainter& painter)
{
    for (double x : RingX) {
        const QPointF hole(x, Page.top() + 8.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x5A, 0x10, 0x08));
        painter.drawEllipse(hole, 2.2, 2.2);

        QPainterPath loop;
        loop.moveTo(x, hole.y());
        loop.cubicTo(x - 3.5, hole.y() - 1.0, x - 3.5, Page.top() - 6.0, x, Page.top() - 6.5);
        QLinearGradient steel(x - 3.5, 0, x + 1.5, 0);
        steel.setColorAt(0.0, QColor(0x6A, 0x74, 0x80));
        steel.setColorAt(0.5, QColor(0xF4, 0xF6, 0xF8));
        steel.setColorAt(1.0, QColor(0x8A, 0x94, 0xA0));
        painter.strokePath(loop, QPen(QBrush(steel), 2.2, Qt::SolidLine, Qt::RoundCap));
    }
}

void PaintCharacter(QImage& layer)
{
    const TGlyphStamp mark(QStringLiteral("年"), CalendarFont(), CalendarFont(), ScaleOf(layer));
    const QRectF body(Page.left(), Page.top() + HeaderHeight + 1, Page.width(),
                      Page.height() - HeaderHeight - 1);
    const QPointF at = mark.CentredIn(body.toAlignedRect());
    // A faint ring of the same red gives the thin Song strokes the weight of the coin's sign.
    mark.PaintOutline(layer, at, QColor(0xB0, 0x1C, 0x10, 90));
    mark.Paint(layer, at, QColor(0xC8, 0x22, 0x14));
}

void PaintGloss(QPainter& painter)
{
    // Light from the top left across the header.
    QPainterPath highlight;
    highlight.addRect(QRectF(Page.left() + 1, Page.top() + 1, Page.width() - 2, HeaderHeight / 2));
    highlight = highlight.intersected(Rounded(Page.adjusted(1, 1, -1, 0), PageRadius - 1));
    QLinearGradient shine(0, Page.top(), 0, Page.top() + HeaderHeight / 2);
    shine.setColorAt(0.0, QColor(255, 255, 255, 130));
    shine.setColorAt(1.0, QColor(255, 255, 255, 20));
    painter.fillPath(highlight, shine);
}

// The calendar with its shadow on a clear layer of the tile's size.
QImage DrawCalendar(int scale)
{
    QImage layer = NewCanvas(ChooserSide, ChooserSide, scale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintShadow(painter);
        PaintSheets(painter);
        PaintPage(painter);
        PaintGloss(painter);
        PaintRings(painter);
    }
    PaintCharacter(layer);
    return layer;
}

// Every colour of the layer moved towards `toward` by `share` out of 255,
// keeping its alpha: darker for the pressed look, lighter for the lit one.
void Tint(QImage& layer, const QColor& toward, int share)
{
    QColor colour = toward;
    colour.setAlpha(share);
    QPainter painter(&layer);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRect(QPoint(), LayoutSize(layer)), colour);
}

void PaintGlow(QImage& picture)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(Centre, GlowRadius);
    glow.setColorAt(0.0, QColor(255, 255, 255, 220));
    glow.setColorAt(0.7, QColor(255, 255, 255, 110));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(Centre, GlowRadius, GlowRadius);
}

}  // namespace

QImage DrawAnnualTile(const QImage& titleBand, TTileLook look)
{
    // The tile stands on the title band: its background is the band's own
    // pixels behind it, at the band's scale.
    const int scale = ScaleOf(titleBand);
    QImage picture = titleBand.copy(QRect(AnnualTilePlace * scale, QSize(ChooserSide, ChooserSide) * scale))
                         .convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);

    QImage calendar = DrawCalendar(scale);
    QPointF offset(0, 0);
    if (look == TTileLook::Pressed) {
        Tint(calendar, Qt::black, 40);
        offset = QPointF(1, 1);
    } else if (look == TTileLook::Lit) {
        PaintGlow(picture);
        Tint(calendar, Qt::white, 28);
    }
    QPainter(&picture).drawImage(offset, calendar);
    PaintChooserCaption(picture, QStringLiteral("综合所得"),
                        look == TTileLook::Lit ? LitCaption : skin::CaptionCyan);
    return picture;
}

}  // namespace quorvane
