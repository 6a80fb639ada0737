// SPDX-License-Identifier: GPL-3.0-or-later
// The help of `quorvane plan`: every option, the CSV columns and what a
// mistake does. The manual page says the same in its PLAN section.
#pragma once

#include <string>

namespace quorvane {

// What `quorvane plan --help` prints, ending in a newline:
//   "Usage: quorvane plan --year Y [OPTION]...\n..."
std::string PlanHelpText();

}  // namespace quorvane
