// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, answered before the window system is touched, so that
// `quorvane --help` and `quorvane --version` work on a machine without a
// display. Plain C++: nothing of Qt runs here.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace quorvane {

// Exit status of a command line the program does not understand, as the
// usual command-line tools answer a usage error.
constexpr int UsageErrorStatus = 2;

// Answers --help (-h) and --version on `out` with status 0, and a mistake
// with one line on `err` and UsageErrorStatus; nothing when the window is to
// start. The first of --help and --version wins. Qt's own options (-platform
// xcb, -style=fusion, --reverse ...) are left for Qt to read.
//   {"quorvane"}                    -> nothing: start the window
//   {"quorvane", "--version"}       -> 0, "quorvane 2.0 ..." on out
//   {"quorvane", "--frobnicate"}    -> 2, "quorvane: unknown option '--frobnicate' ..." on err
//   {"quorvane", "-platform"}       -> 2: the option lacks its value
//   {"quorvane", "plan", ...}       -> RunPlanCommand's status and answer
std::optional<int> AnswerCommandLine(int argc, const char* const argv[], std::ostream& out,
                                     std::ostream& err);

// What --help and --version print, each ending in a newline.
std::string HelpText();
std::string VersionMessage();

}  // namespace quorvane
