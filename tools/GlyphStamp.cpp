// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlyphStamp.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quorvane {

namespace {

constexpr int Margin = 4;  // room for the outline and for glyphs that overhang their advance
// Coverage below this is antialiasing fringe too faint to read as ink; it may
// spill a pixel beyond the box a caption is placed in.
constexpr int InkThreshold = 48;

void RequireGlyphs(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    for (const uint code : text.toUcs4()) {
        if (!metrics.inFontUcs4(code)) {
            std::fprintf(stderr, "make_skin: the font \"%s\" has no glyph for U+%04X in \"%s\"\n",
                         qPrintable(font.family()), code, qPrintable(text));
            std::exit(EXIT_FAILURE);
        }
    }
}

// Qt blends glyph coverage straight into sRGB values, which washes thin
// strokes out to grey (the Song face's hairlines at 12 pixels most of all). Lifting partial
// coverage along a gamma curve gives them the weight a gamma-aware
// rasteriser would; full and empty pixels stay as they are.
void Darken(QImage& coverage)
{
    constexpr double Gamma = 0.65;
    uchar curve[256];
    for (int c = 0; c < 256; ++c)
        curve[c] = uchar(std::lround(255.0 * std::pow(c / 255.0, Gamma)));
    for (int y = 0; y < coverage.height(); ++y) {
        uchar* row = coverage.scanLine(y);
        for (int x = 0; x < coverage.width(); ++x)
            row[x] = curve[row[x]];
    }
}

struct TRun {
    QString Text;
    QFont Font;
};

// Consecutive characters that share a font; Latin text is everything before
// the CJK radicals block (U+2E80).
std::vector<TRun> SplitRuns(const QString& text, const QFont& font, const QFont& figures)
{
    std::vector<TRun> runs;
    for (const QChar c : text) {
        const QFont& wanted = c.unicode() < 0x2E80 ? figures : font;
        if (runs.empty() || runs.back().Font != wanted)
            runs.push_back({QString(), wanted});
        runs.back().Text += c;
    }
    return runs;
}

QRect InkBounds(const QImage& coverage)
{
    QRect ink;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            if (row[x] >= InkThreshold)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Grows the coverage by one pixel in every direction, diagonals a little
// weaker so the ring's corners stay soft.
QImage Dilate(const QImage& coverage)
{
    QImage grown(coverage.size(), QImage::Format_Alpha8);
    grown.fill(0);
    const int w = coverage.width();
    const int h = coverage.height();
    for (int y = 1; y < h - 1; ++y) {
        uchar* out = grown.scanLine(y);
        for (int x = 1; x < w - 1; ++x) {
            int best = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const uchar* in = coverage.constScanLine(y + dy);
                for (int dx = -1; dx <= 1; ++dx) {
                    const int weight = (dx != 0 && dy != 0) ? 230 : 255;
                    best = std::max(best, in[x + dx] * weight / 255);
                }
            }
            out[x] = uchar(best);
        }
    }
    return grown;
}

}  // namespace

TGlyphStamp::TGlyphStamp(const QString& text, const QFont& font) : TGlyphStamp(text, font, font) {}

TGlyphStamp::TGlyphStamp(const QString& text, const QFont& font, const QFont& figures, int scale)
    : FScale(scale)
{
    const std::vector<TRun> runs = SplitRuns(text, font, figures);
    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (const TRun& run : runs) {
        RequireGlyphs(run.Text, run.Font);
        const QFontMetrics metrics(run.Font);
        width += metrics.horizontalAdvance(run.Text);
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    // Twice the margin on the right: bold glyphs may reach past their advance.
    // The painter works in the layout's pixels; the glyphs are rasterised
    // at the canvas's device resolution.
    QImage canvas((width + 3 * Margin) * scale, (ascent + descent + 2 * Margin) * scale,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    const int baseline = Margin + ascent;
    FBaseline = baseline * scale;
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setPen(Qt::white);
        int x = Margin;
        for (const TRun& run : runs) {
            painter.setFont(run.Font);
            painter.drawText(QPoint(x, baseline), run.Text);
            x += QFontMetrics(run.Font).horizontalAdvance(run.Text);
        }
    }
    FCoverage = canvas.convertToFormat(QImage::Format_Alpha8);
    FCoverage.setDevicePixelRatio(1);  // handled in device pixels from here on
    Darken(FCoverage);
    FInk = InkBounds(FCoverage);
}

QPointF TGlyphStamp::CentredIn(const QRect& box) const
{
    // Halved in whole device pixels, so the ink stays on the device grid.
    const int left = box.left() * FScale + (box.width() * FScale - FInk.width()) / 2;
    const int top = box.top() * FScale + (box.height() * FScale - FInk.height()) / 2;
    return QPointF(qreal(left) / FScale, qreal(top) / FScale);
}

void TGlyphStamp::Paint(QImage& target, QPointF inkTopLeft, const QColor& colour) const
{
    Composite(target, inkTopLeft, FCoverage, colour);
}

void TGlyphStamp::PaintOutline(QImage& target, QPointF inkTopLeft, const QColor& colour) const
{
    QImage ring = FCoverage;
    for (int step = 0; step < FScale; ++step)  // one layout pixel at every scale
        ring = Dilate(ring);
    Composite(target, inkTopLeft, ring, colour);
}

void TGlyphStamp::Composite(QImage& target, QPointF inkTopLeft, const QImage& coverage,
                            const QColor& colour) const
{
    QImage tinted(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(colour);
    {
        // Keep the colour only where the coverage has ink, with its strength.
        QPainter mask(&tinted);
        mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        mask.drawImage(0, 0, coverage);
    }
    tinted.setDevicePixelRatio(FScale);
    QPainter painter(&target);
    painter.drawImage(inkTopLeft - QPointF(FInk.topLeft()) / FScale, tinted);
}

}  // namespace quorvane
