// SPDX-License-Identifier: GPL-3.0-or-later
// A line of text rendered once into a coverage mask, so that a picture can place
// the text by its ink (the pixels actually drawn) rather than by font metrics:
// the captions must land on given pixel rows, and the cells of the tax table
// centre what the reader sees.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace quorvane {

class TGlyphStamp {
public:
    // Stops the program if the font has no glyph for a character of `text`:
    // a fallback face or an empty box must never reach a picture.
    TGlyphStamp(const QString& text, const QFont& font);

    // As above, with Latin letters, digits and punctuation (everything before
    // the CJK blocks) drawn in `figures` on the same baseline, rendered at
    // `scale` device pixels per pixel of the layout for a picture of that scale.
    TGlyphStamp(const QString& text, const QFont& font, const QFont& figures, int scale = 1);

    // Positions are in the layout's pixels, on the grid of device pixels: at
    // scale 2 they may fall on half pixels.

    // Ink above the baseline: texts that share a line are placed with
    // ink top = baseline - InkAscent().
    qreal InkAscent() const { return qreal(FBaseline - FInk.top()) / FScale; }

    // The ink's width in the layout's pixels.
    qreal InkWidth() const { return qreal(FInk.width()) / FScale; }

    // Where the ink's top-left corner goes so the ink is centred in `box`
    // (left and up by half a device pixel when the difference is odd).
    QPointF CentredIn(const QRect& box) const;

    // Composites the text in `colour` with its ink's top-left corner at
    // `inkTopLeft`, into a picture of the stamp's scale.
    void Paint(QImage& target, QPointF inkTopLeft, const QColor& colour) const;

    // A ring about one layout pixel wide around the glyphs, for outlined
    // captions; paint it before the text itself.
    void PaintOutline(QImage& target, QPointF inkTopLeft, const QColor& colour) const;

private:
    void Composite(QImage& target, QPointF inkTopLeft, const QImage& coverage, const QColor& colour) const;

    QImage FCoverage;   // Format_Alpha8 in device pixels, the text with a free margin around it
    QRect FInk;         // bounding box of the visible coverage inside FCoverage
    int FBaseline = 0;  // row of FCoverage the text stands on
    int FScale = 1;
};

}  // namespace quorvane
