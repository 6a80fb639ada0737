// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChooserCaption.h"

#include "GlyphStamp.h"
#include "SkinCanvas.h"
#include "SkinFonts.h"
#include "SkinColours.h"

namespace quorvane {

namespace {

constexpr int CaptionTop = 74;
constexpr int CaptionRows = 12;

}  // namespace

void PaintChooserCaption(QImage& button, const QString& caption, const QColor& letters)
{
    const QRect box(0, CaptionTop, LayoutSize(button).width(), CaptionRows);
    const TGlyphStamp text(caption, ChooserCaptionFont(), ChooserCaptionFont(), ScaleOf(button));
    const QPointF at = text.CentredIn(box);
    text.PaintOutline(button, at, skin::CaptionNavy);
    text.Paint(button, at, letters);
}

}  // namespace quorvane
