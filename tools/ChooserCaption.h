// SPDX-License-Identifier: GPL-3.0-or-later
// The caption under the large buttons of the title band: light cyan letters
// ringed in dark navy, about 12 pixels high on rows 74 to 85, centred across.
#pragma once

#include "SkinColours.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace quorvane {

// `letters` lighter than the cyan for a tile's look under the pointer.
void PaintChooserCaption(QImage& button, const QString& caption, const QColor& letters = skin::CaptionCyan);

}  // namespace quorvane
