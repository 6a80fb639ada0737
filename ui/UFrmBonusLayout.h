// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus panel's look in one place: where each control stands, how big it
// is, its font, colour and caption, the pictures and the tab order. The panel
// creates its controls and applies these tables to them by name.
#pragma once

#include "UPanelLayout.h"

#include <vector>

namespace quorvane {

// The controls, their pictures, and the order the Tab key visits the three
// entry fields, the only controls that take the focus.
TPanelLayout BonusLayout();

// The design size of the panel; in use it fills its host area, and every
// control keeps its place from the top-left corner.
inline constexpr int BonusDesignWidth = 1001;
inline constexpr int BonusDesignHeight = 495;

}  // namespace quorvane
