// SPDX-License-Identifier: GPL-3.0-or-later
#include "SnapshotModes.h"

namespace quorvane::snapshot {

// To add a mode: write its render function in a file of its own, declare it in
// SnapshotModes.h, list the file in CMakeLists.txt and add its row here.
const std::vector<TSnapshotMode>& SnapshotModes()
{
    static const std::vector<TSnapshotMode> modes = {
        {"picture", "<name>", 1, RenderPicture},
        {"imagelist", "<strip> <width> <height> <count>", 4, RenderImageList},
        {"window", "salary|bonus|annual", 1, RenderWindow},
        {"salarycalc", "<pre-tax> <insurance>", 2, RenderSalaryCalculation},
        {"bonuscalc", "<bonus>", 1, RenderBonusCalculation},
        {"annualcalc", "<year> <salary> <insurance> <bonus>", 4, RenderAnnualCalculation},
        {"curve", "<bonus>|-", 1, RenderBonusCurve},
    };
    return modes;
}

}  // namespace quorvane::snapshot
