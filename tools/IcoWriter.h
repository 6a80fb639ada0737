// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows icon container (.ico): a directory of images of several sizes.
// Images of 256 pixels are stored as PNG, which Windows reads since Vista and
// which keeps the file small; smaller images are 32-bit DIBs with the 1-bit AND
// mask, readable by every version and by tools that predate PNG entries.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace quorvane {

// `images` are square, at most 256 pixels, each with an alpha channel; they are
// stored in the given order. `png256` is the PNG file of the 256-pixel image,
// if there is one (empty otherwise).
bool WriteIco(const std::vector<QImage>& images, const QByteArray& png256, const QString& path);

}  // namespace quorvane
