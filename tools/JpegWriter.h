// SPDX-License-Identifier: GPL-3.0-or-later
// Baseline JPEG output through libjpeg's compressor. Every setting is fixed so
// the same picture always gives the same bytes, and the committed skin only
// changes when its drawing does.
#pragma once

#include <QImage>
#include <QString>

namespace quorvane {

struct TJpegSettings {
    int Quality = 95;
    // Full-resolution colour (4:4:4). Halving the colour planes would smear the
    // 1-pixel outlines and the table's lines into their neighbours.
    bool FullChroma = true;
};

// Writes `picture` (any format; alpha is dropped) as an 8-bit YCbCr baseline JPEG.
bool WriteJpeg(const QImage& picture, const QString& path, const TJpegSettings& settings = {});

}  // namespace quorvane
