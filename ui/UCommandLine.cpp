// SPDX-License-Identifier: GPL-3.0-or-later
#include "UCommandLine.h"

#include "QuorvaneSettings.h"
#include "UKeyTable.h"
#include "UPlanCommand.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace quorvane {

namespace {

// The options QApplication reads itself; refusing them would take from the
// user what every Qt program accepts. Qt reads them with one dash or two.
struct TQtOption {
    const char* Name;
    bool TakesValue;
};
// clang-format off
constexpr TQtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},        {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true},  {"display", true},            {"style", true},
    {"stylesheet", true},    {"session", true},            {"reverse", false},
    {"widgetcount", false},  {"nograb", false},            {"dograb", false},
    {"sync", false},
};
// clang-format on

const TQtOption* FindQtOption(std::string_view name)
{
    for (const TQtOption& option : QtOptions)
        if (name == option.Name)
            return &option;
    return nullptr;
}

// "-style=fusion" and "--style" both name the option "style".
std::string_view OptionName(std::string_view argument, bool& hasValue)
{
    argument.remove_prefix(argument.compare(0, 2, "--") == 0 ? 2 : 1);
    const auto equals = argument.find('=');
    hasValue = equals != std::string_view::npos;
    return argument.substr(0, equals);
}

int UsageError(std::ostream& err, const std::string& what)
{
    err << "quorvane: " << what << " (try 'quorvane --help')\n";
    return UsageErrorStatus;
}

std::string PaddedKey(const char* key)
{
    std::string text = key;
    text.resize(std::max<std::size_t>(text.size(), 15), ' ');
    return text;
}

}  // namespace

std::string HelpText()
{
    std::string text =
        "Usage: quorvane [OPTION]...\n"
        "       quorvane plan --year Y [OPTION]...  (the current rules, see 'quorvane plan --help')\n"
        "A calculator for the Chinese individual income tax on a monthly salary and on\n"
        "a year-end bonus, with every result explained. Its window is in Simplified\n"
        "Chinese and needs a graphical desktop (X11 or Wayland).\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and the licence and exit\n"
        "Qt's own options (-platform, -style, -reverse ...) are passed to Qt.\n"
        "\n"
        "Keys in the window:\n"
        "  Tab, Shift+Tab  move between the entry fields\n"
        "  Enter           calculate (in the salary, insurance or bonus field)\n"
        "  Ctrl+C          copy the selected text of a field or result\n";
    for (const TKeyAction& row : KeyTable())
        text += "  " + PaddedKey(row.Key) + " " + row.Help + "\n";
    text += "\nWeb site: ";
    text += HomePageUrl;
    text += "\n";
    return text;
}

std::string VersionMessage()
{
    return std::string("quorvane ") + VersionText +
           "\n"
           "Licence GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::optional<int> AnswerCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err)
{
    if (argc > 1 && std::string_view(argv[1]) == "plan")
        return RunPlanCommand(std::vector<std::string>(argv + 2, argv + argc), out, err);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            out << HelpText();
            return 0;
        }
        if (argument == "--version") {
            out << VersionMessage();
            return 0;
        }
        if (argument.size() < 2 || argument[0] != '-')
            return UsageError(err, "unexpected argument '" + std::string(argument) + "'");
        bool hasValue = false;
        const TQtOption* option = FindQtOption(OptionName(argument, hasValue));
        if (option == nullptr || (hasValue && !option->TakesValue))
            return UsageError(err, "unknown option '" + std::string(argument) + "'");
        if (option->TakesValue && !hasValue && ++i == argc)
            return UsageError(err, "option '" + std::string(argument) + "' needs a value");
    }
    return std::nullopt;
}

}  // namespace quorvane
