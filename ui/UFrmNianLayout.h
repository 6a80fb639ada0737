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
TPanelLayout NianLayout();

// The key of the curve link, shown in its tooltip.
inline constexpr const char* CurveLinkKey = "Ctrl+G";

// The design size of the panel; in use it fills its host area, and every
// control keeps its place from the top-left corner.
inline constexpr int NianDesignWidth = 1001;
inline constexpr int NianDesignHeight = 495;

}  // namespace quorvane
