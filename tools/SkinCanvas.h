// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture is drawn once per scale from the same code: the canvas holds
// scale x the layout's pixels and carries the scale as its device pixel
// ratio, so painters keep working in the layout's pixels while the result has
// the detail of a high-density screen.
#pragma once

#include "USkinFiles.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace quorvane {

// The scales the skin is drawn at: the layout's own pixels, and twice as
// many for screens of device pixel ratio above 1 (Qt's "@2x" pictures).
inline constexpr int SkinScales[] = {1, 2};

inline QImage NewCanvas(int width, int height, int scale, QImage::Format format)
{
    QImage canvas(width * scale, height * scale, format);
    canvas.setDevicePixelRatio(scale);
    return canvas;
}

// The picture's size in the layout's pixels, whatever its scale.
inline QSize LayoutSize(const QImage& picture)
{
    return picture.deviceIndependentSize().toSize();
}

inline int ScaleOf(const QImage& picture)
{
    return qRound(picture.devicePixelRatio());
}

// "title.jpg" at scale 2 is "title@2x.jpg".
inline QString ScaledName(const QString& name, int scale)
{
    return scale == 1 ? name : DoubleName(name);
}

}  // namespace quorvane
