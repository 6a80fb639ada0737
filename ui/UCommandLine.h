// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, answered before the window system is touched, so that
// `quorvane --help` and `quorvane --version` work on a machine without a
// display. Plain C++: nothing of Qt runs here.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace quorvane {

// Exit status of a command line the program does not understand, as the
// usual command-line tools answer a usage error.
constexpr int UsageErrorStatus = 2;

// Exit status when the answer could not be written (a full disk, a closed
// standard output): the caller would otherwise take a lost answer for one.
constexpr int WriteErrorStatus = 1;

// Answers --help (-h) and --version on `out` with status 0, and a mistake
// with one line on `err` and UsageErrorStatus; nothing when the window is to
// start. The first of --help and --version wins. Qt's own options (-platform
// xcb, -style=fusion, --reverse ...) are left for Qt to read; "--" ends the
// options, and the program takes no other arguments. An answer that `out`
// fails to take (flushed at once) is reported on `err` with WriteErrorStatus.
// Arguments echoed in a message have their control characters escaped.
//   {"quorvane"}                    -> nothing: start the window
//   {"quorvane", "--version"}       -> 0, "quorvane 2.0 ..." on out
//   {"quorvane", "--frobnicate"}    -> 2, "quorvane: unknown option '--frobnicate' ..." on err
//   {"quorvane", "-platform"}       -> 2: the option lacks its value
//   {"quorvane", "plan", ...}       -> RunPlanCommand's status and answer
//   {"quorvane", "--", "--help"}    -> 2, "quorvane: unexpected argument '--help' ..." on err
std::optional<int> AnswerCommandLine(int argc, const char* const argv[], std::ostream& out,
                                     std::ostream& err);

// An argument as a message may show it on a terminal: each control character
// (C0, DEL, C1) and each byte that is no UTF-8 as \xHH, a backslash doubled.
//   "--a" ESC "[2J"  -> "--a\x1b[2J"     "-" LF  -> "-\x0a"
//   "C:\"           -> "C:\\"           "页"    -> "页"
std::string EscapedArgument(std::string_view argument);

// What --help and --version print, each ending in a newline.
std::string HelpText();
std::string VersionMessage();

}  // namespace quorvane
