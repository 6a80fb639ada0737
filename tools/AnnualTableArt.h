// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the annual tax rate table of comprehensive income, shown
// beside the current-rules panel: the monthly table's look and width in
// shorter rows, so the panel keeps room below it.
#pragma once

#include <QImage>

namespace quorvane {

constexpr int AnnualTableWidth = 435;
constexpr int AnnualTableHeight = 185;

QImage DrawAnnualTable(int scale = 1);

}  // namespace quorvane
