// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the monthly tax rate table shown on both calculator panels.
#pragma once

#include <QImage>

namespace quorvane {

constexpr int TaxTableWidth = 435;
constexpr int TaxTableHeight = 219;

QImage DrawTaxTable(int scale = 1);

}  // namespace quorvane
