// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon from the embedded PNG images ":/skin/<stem>_<size>.png".
#pragma once

#include <QIcon>
#include <QString>
#include <vector>

namespace quorvane {

// An icon of the embedded square images `stem`_<size>.png, one per size in
// `sizes`. Only the sizes up to `largestAnnounced` are listed as available,
// which are the ones a desktop asks a window for (its title bar, task bar and
// window switcher), so those are all a window uploads to it; a larger image is
// decoded only when somebody asks for a pixmap that large. No image is decoded
// before its first use, and each is decoded once. A pixmap of a size between
// two images is the next larger image scaled down.
//   SkinIcon("icon", {16, 24, 32, 48, 96, 128, 256}, 48).availableSizes() -> 16, 24, 32, 48
//   SkinIcon(...).pixmap(QSize(256, 256)) -> icon_256.png
QIcon SkinIcon(const QString& stem, std::vector<int> sizes, int largestAnnounced);

}  // namespace quorvane
