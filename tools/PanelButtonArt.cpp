// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelButtonArt.h"

#include "GlyphStamp.h"
#include "SkinCanvas.h"
#include "SkinFonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quorvane {

namespace {

struct TButtonPalette {
    QColor FillTop, FillMiddle, FillBottom;
    QColor RimTop, RimBottom;  // the outline, darkest along the bottom edge
    QColor Caption;
};

const TButtonPalette Gold{
    QColor(0xFF, 0xF6, 0x83), QColor(0xED, 0xCB, 0x50), QColor(0xDD, 0xB8, 0x29),
    QColor(0xC9, 0xA3, 0x2E), QColor(0x8A, 0x68, 0x0C), QColor(0x76, 0x55, 0x04),
};

const TButtonPalette Orange{
    QColor(0xFF, 0xE3, 0x82), QColor(0xEF, 0xB0, 0x4F), QColor(0xDE, 0x9A, 0x2B),
    QColor(0xCE, 0x8A, 0x30), QColor(0x93, 0x55, 0x0E), QColor(0x55, 0x41, 0x06),
};

// Each size of button and where its caption's ink is centred: about 29 x 14
// pixels, on the panel buttons' columns 21 to 50 and rows 8 to 21, and in the
// middle of the small button, as much gold above it as below.
struct TButtonShape {
    QSize Size;
    QRect CaptionBox;
};

constexpr TButtonShape PanelShape{QSize(PanelButtonWidth, PanelButtonHeight), QRect(21, 8, 30, 14)};
constexpr TButtonShape SmallShape{QSize(SmallButtonWidth, SmallButtonHeight),
                                  QRect(0, 5, SmallButtonWidth, 14)};

constexpr int CornerRadius = 4;

void PaintBody(QPainter& painter, QSize size, const TButtonPalette& palette)
{
    const int width = size.width();
    const int height = size.height();
    // The stroke runs on pixel centres so the outline is one crisp pixel wide;
    // the corners stay white outside the rounding.
    const QRectF outline(0.5, 0.5, width - 1, height - 1);
    QPainterPath shape;
    shape.addRoundedRect(outline, CornerRadius, CornerRadius);

    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0.0, palette.FillTop);
    fill.setColorAt(0.5, palette.FillMiddle);
    fill.setColorAt(1.0, palette.FillBottom);
    painter.fillPath(shape, fill);

    // A thin highlight under the top edge makes the face read as raised.
    QPainterPath gloss;
    gloss.addRoundedRect(outline.adjusted(1, 1, -1, -height / 2.0), CornerRadius - 1, CornerRadius - 1);
    QLinearGradient shine(0, 1, 0, height / 2.0);
    shine.setColorAt(0.0, QColor(255, 255, 255, 120));
    shine.setColorAt(0.25, QColor(255, 255, 255, 30));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(gloss, shine);

    QLinearGradient rim(0, 0, 0, height);
    rim.setColorAt(0.0, palette.RimTop);
    rim.setColorAt(0.8, palette.RimTop.darker(112));
    rim.setColorAt(1.0, palette.RimBottom);
    painter.strokePath(shape, QPen(QBrush(rim), 1.0));
}

QImage DrawButton(const TButtonShape& shape, const QString& caption, bool pressed, int scale)
{
    const TButtonPalette& palette = pressed ? Orange : Gold;
    QImage picture = NewCanvas(shape.Size.width(), shape.Size.height(), scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintBody(painter, shape.Size, palette);
    }
    const TGlyphStamp text(caption, PanelButtonFont(), PanelButtonFont(), scale);
    text.Paint(picture, text.CentredIn(shape.CaptionBox), palette.Caption);
    return picture;
}

}  // namespace

QImage DrawPanelButton(const QString& caption, bool pressed, int scale)
{
    return DrawButton(PanelShape, caption, pressed, scale);
}

QImage DrawSmallButton(const QString& caption, bool pressed, int scale)
{
    return DrawButton(SmallShape, caption, pressed, scale);
}

}  // namespace quorvane
