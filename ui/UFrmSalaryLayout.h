// SPDX-License-Identifier: GPL-3.0-or-later
// The salary panel's look in one place: where each control stands, how big it
// is, its font, colour and caption, the button pictures and the tab order.
// The panel creates its controls and applies this table to them by name.
#pragma once

#include "UPanelLayout.h"

#include <vector>

namespace quorvane {

// The controls, their pictures, and the order the Tab key visits the five that
// take the focus.
TPanelLayout SalaryLayout();

// The threshold list's items, in order; item 0 is chosen at creation and by Reset.
const std::vector<const char*>& SalaryPointItems();

// The design size of the panel; in use it fills its host area.
inline constexpr int SalaryDesignWidth = 933;
inline constexpr int SalaryDesignHeight = 446;

}  // namespace quorvane
