// SPDX-License-Identifier: GPL-3.0-or-later
// `quorvane plan`: the current rules on the command line, without a window and
// without Qt. The options become a plan input (or a payroll batch), the core
// computes it, and the whole answer is written at once: a mistake anywhere is
// one line on the error stream, status 2, and nothing on the output.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane {

// A file's whole text; nothing when it cannot be read.
using TFileReader = std::function<std::optional<std::string>(const std::string& path)>;
std::optional<std::string> ReadWholeFile(const std::string& path);

// The arguments after "plan". Returns the exit status: 0, or 2 for a mistake.
//   {"--year", "2024", "--salary", "10000", "--insurance", "2000"} -> 0, the table
//   {"--year", "2024", "--salary", "1.005"} -> 2,
//       "quorvane plan: --salary: more than two decimals in '1.005' (try 'quorvane plan --help')"
int RunPlanCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const TFileReader& readFile = ReadWholeFile);

}  // namespace quorvane
