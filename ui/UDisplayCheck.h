// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window system Qt is about to connect to is there. Without it
// QApplication stops the program with an abort and a toolkit message; this
// check says so in one plain line, before anything of Qt runs. Plain C++.
#pragma once

#include <functional>
#include <optional>
#include <ostream>

namespace quorvane {

// An environment variable's value, or nullptr when it is not set.
using TEnvironment = std::function<const char*(const char*)>;

// Exit status of a start without a display to show the window on.
constexpr int NoDisplayStatus = 1;

// One line on `err` and NoDisplayStatus when the platform Qt will start (the
// -platform argument, else QT_QPA_PLATFORM, else the desktop's X11 or
// Wayland) needs a display that is not there; nothing otherwise. Platforms
// that need no display (offscreen, minimal, vnc, eglfs ...) always start.
//   no arguments, neither DISPLAY nor WAYLAND_DISPLAY   -> 1, "quorvane: there is no display ..."
//   {"-platform", "offscreen"}, no display              -> nothing
//   QT_QPA_PLATFORM=xcb, only WAYLAND_DISPLAY           -> 1
//   QT_QPA_PLATFORM="wayland;xcb", only DISPLAY         -> nothing (the second one starts)
std::optional<int> RefuseWithoutDisplay(int argc, const char* const argv[], const TEnvironment& environment,
                                        std::ostream& err);

}  // namespace quorvane
