// SPDX-License-Identifier: GPL-3.0-or-later
// The caption under the two large buttons of the title band: light cyan letters
// ringed in dark navy, about 12 pixels high on rows 74 to 85, centred across.
#pragma once

#include <QImage>
#include <QString>

namespace quorvane {

void PaintChooserCaption(QImage& button, const QString& caption);

}  // namespace quorvane
