// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing both tax table pictures share: black 1-pixel rules on white
// within a white margin, a grey header row in bold, every text centred in its
// cell, Song characters with serif figures in the rows below.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace quorvane {

using TTableRow = std::array<QString, 4>;

struct TTableGrid {
    QSize Size;                // the picture, margin included
    std::array<int, 5> RuleX;  // columns of the vertical rules, left to right
    std::vector<int> RuleY;    // rows of the horizontal rules, one more than the table's rows
};

// `rows` holds the header first; its size is RuleY.size() - 1.
QImage DrawTable(const TTableGrid& grid, const std::vector<TTableRow>& rows, int scale);

// A whole number with a comma between each group of three digits.
//   Grouped(36000) -> "36,000"     Grouped(960) -> "960"
QString Grouped(long long number);

}  // namespace quorvane
