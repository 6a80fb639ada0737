// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding of the skin's JPEG pictures with libjpeg, independent of Qt's image plug-ins,
// so the program shows its pictures on any machine whatever plug-ins are installed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace quorvane {

// Decodes a whole JPEG file held in memory into a QImage of Format_RGB32.
// Grey-scale files come out grey in RGB32. Anything libjpeg cannot read, and any
// file it would only read by patching over damage (a truncated stream, stray bytes),
// gives std::nullopt; nothing is printed and the program never stops here.
//   DecodeJpeg(<a 30 x 30 baseline JPEG>)  -> a 30 x 30 RGB32 image
//   DecodeJpeg(<the same file cut in half>) -> std::nullopt
std::optional<QImage> DecodeJpeg(const QByteArray& jpeg);

}  // namespace quorvane
