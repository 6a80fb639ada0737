// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameArt.h"

#include "SkinCanvas.h"
#include "SkinColours.h"
#include "USkinPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <random>

namespace quorvane {

namespace {

QColor White(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

void PaintTitleBase(QPainter& painter)
{
    // Pale behind the two large buttons on the left, deepest in the middle.
    QLinearGradient across(0, 0, WindowWidth, 0);
    across.setColorAt(0.00, skin::TitlePale);
    across.setColorAt(0.10, QColor(0x9A, 0xDE, 0xFC));
    across.setColorAt(0.24, QColor(0x5C, 0xC6, 0xF6));
    across.setColorAt(0.50, skin::TitleDeep);
    across.setColorAt(0.64, QColor(0x06, 0xA6, 0xEE));
    across.setColorAt(1.00, skin::TitleRight);
    painter.fillRect(0, 0, WindowWidth, TitleHeight, across);

    // Light from above: a faint sheen on the upper half, a touch of depth at the foot.
    QLinearGradient down(0, 0, 0, TitleHeight);
    down.setColorAt(0.00, White(46));
    down.setColorAt(0.42, White(0));
    down.setColorAt(0.70, QColor(0, 60, 120, 0));
    down.setColorAt(1.00, QColor(0, 60, 120, 22));
    painter.fillRect(0, 0, WindowWidth, TitleHeight, down);
}

// A broad band of light slanting up to the right, across the right third.
void PaintSweep(QPainter& painter, double footX, double width, int peakAlpha)
{
    const double rise = 0.75;  // horizontal run per row: the band leans right going up
    const QPointF footLeft(footX, TitleHeight);
    const QPointF topLeft(footX + rise * TitleHeight, 0);
    QPainterPath band;
    band.moveTo(footLeft);
    band.lineTo(topLeft);
    band.lineTo(topLeft + QPointF(width, 0));
    band.lineTo(footLeft + QPointF(width, 0));
    band.closeSubpath();

    // The gradient runs across the band, along its normal.
    const double length = std::hypot(rise * TitleHeight, double(TitleHeight));
    const QPointF normal(TitleHeight / length, rise * TitleHeight / length);
    const double across = width * normal.x();
    QLinearGradient light(footLeft, footLeft + normal * across);
    light.setColorAt(0.0, White(0));
    light.setColorAt(0.55, White(peakAlpha));
    light.setColorAt(1.0, White(0));
    painter.fillPath(band, light);
}

// Soft wave lines running the length of the band.
void PaintWaves(QPainter& painter)
{
    struct TWave {
        double y;
        double swing;
        double phase;
        double width;
        int alpha;
    };
    const TWave waves[] = {
        {78, 16, 0.0, 2.4, 40}, {86, 14, 0.9, 1.2, 70},  {96, 18, 2.1, 1.6, 46},
        {58, 12, 3.3, 1.0, 36}, {104, 10, 4.2, 3.2, 26},
    };
    constexpr int Step = 12;
    for (const TWave& wave : waves) {
        QPainterPath path;
        for (int x = -Step; x <= WindowWidth + Step; x += Step) {
            const double t = x / double(WindowWidth);
            const double y = wave.y + wave.swing * std::sin(2 * M_PI * 1.3 * t + wave.phase) +
                             0.4 * wave.swing * std::sin(2 * M_PI * 3.1 * t + 2 * wave.phase);
            if (x == -Step)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        painter.strokePath(path,
                           QPen(White(wave.alpha), wave.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // A lighter swell under the lowest waves gives them body.
    QPainterPath swell;
    swell.moveTo(0, TitleHeight);
    for (int x = 0; x <= WindowWidth; x += Step) {
        const double t = x / double(WindowWidth);
        swell.lineTo(x, 92 + 10 * std::sin(2 * M_PI * 1.1 * t + 1.4));
    }
    swell.lineTo(WindowWidth, TitleHeight);
    swell.closeSubpath();
    painter.fillPath(swell, White(20));
}

// A dot of light: a bright core in a halo. The positions come from a seeded
// generator whose raw output the standard fixes, so every run draws the same dots.
void PaintDots(QPainter& painter)
{
    std::mt19937 random(20180101u);
    const auto uniform = [&random](double low, double high) {
        return low + (high - low) * (random() / 4294967296.0);
    };
    constexpr int Count = 46;
    for (int i = 0; i < Count; ++i) {
        const QPointF centre(uniform(311, 622), uniform(8, 78));
        const double halo = uniform(1.6, 5.2);
        const int strength = int(uniform(120, 255));
        QRadialGradient glow(centre, halo);
        glow.setColorAt(0.0, White(strength));
        glow.setColorAt(0.25, White(strength * 3 / 4));
        glow.setColorAt(1.0, White(0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, halo, halo);
    }
}

// The window's outline on the chosen edges, pixel-exact.
void PaintOutline(QImage& picture, bool top, bool bottom)
{
    QPainter painter(&picture);
    const int w = LayoutSize(picture).width();
    const int h = LayoutSize(picture).height();
    painter.fillRect(0, 0, 1, h, skin::Outline);
    painter.fillRect(w - 1, 0, 1, h, skin::Outline);
    if (top)
        painter.fillRect(0, 0, w, 1, skin::Outline);
    if (bottom)
        painter.fillRect(0, h - 1, w, 1, skin::Outline);
}

void PaintBar(QPainter& painter, int top)
{
    painter.fillRect(0, top, WindowWidth, BarHeight, skin::BarBlue);
    // A lighter first row lifts the bar off the white above it.
    painter.fillRect(0, top, WindowWidth, 1, QColor(0x3C, 0xB8, 0xF0));
}

}  // namespace

QImage DrawTitleBand(int scale)
{
    QImage title = NewCanvas(WindowWidth, TitleHeight, scale, QImage::Format_RGB32);
    {
        QPainter painter(&title);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintTitleBase(painter);
        PaintSweep(painter, 560, 150, 44);
        PaintSweep(painter, 640, 36, 50);
        PaintWaves(painter);
        PaintDots(painter);
    }
    PaintOutline(title, true, false);
    return title;
}

QImage DrawBody(int scale)
{
    QImage body = NewCanvas(WindowWidth, BodyHeight, scale, QImage::Format_RGB32);
    body.fill(PanelWhite);  // the panels drawn over it meet it unseen
    PaintOutline(body, false, false);
    // The rows below the shown part are the bar itself, outline and all.
    QPainter(&body).drawImage(0, BodyShownHeight, DrawBottomBar(scale));
    return body;
}

QImage DrawBottomBar(int scale)
{
    QImage bar = NewCanvas(WindowWidth, BarHeight, scale, QImage::Format_RGB32);
    {
        QPainter painter(&bar);
        PaintBar(painter, 0);
    }
    PaintOutline(bar, false, true);
    return bar;
}

}  // namespace quorvane
