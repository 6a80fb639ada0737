// SPDX-License-Identifier: GPL-3.0-or-later
#include "UCommandLine.h"

#include "QuorvaneSettings.h"
#include "UKeyTable.h"
#include "UPlanCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <sstream>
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

std::string Quoted(std::string_view argument)
{
    return "'" + EscapedArgument(argument) + "'";
}

// Flushed at once: a full disk or a closed standard output only shows then.
int Answer(std::ostream& out, std::ostream& err, const std::string& text)
{
    errno = 0;
    out << text;
    out.flush();
    if (out)
        return 0;
    const int error = errno;
    err << "quorvane: cannot write to standard output";
    if (error != 0)
        err << ": " << std::strerror(error);
    err << "\n";
    return WriteErrorStatus;
}

// The length of the UTF-8 sequence at the start of `text` that encodes one
// character from U+00A0 up (no C1 control), or 0.
std::size_t PrintableSequence(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool valid = code >= smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid ? length : 0;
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
        "  Enter           calculate (in the salary, insurance or bonus field, or any amount\n"
        "                  field of the year)\n"
        "  Ctrl+C          copy the selected text of a field or result\n";
    // Two controls of one window may share a key (both links open the web
    // site on F1): the key is listed once, with the first one's words.
    const std::vector<TKeyAction>& keys = KeyTable();
    for (auto row = keys.begin(); row != keys.end(); ++row) {
        const bool listed = std::any_of(keys.begin(), row, [&](const TKeyAction& earlier) {
            return std::strcmp(earlier.Window, row->Window) == 0 && std::strcmp(earlier.Key, row->Key) == 0;
        });
        if (!listed)
            text += "  " + PaddedKey(row->Key) + " " + row->Help + "\n";
    }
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

std::string EscapedArgument(std::string_view argument)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    while (!argument.empty()) {
        const auto c = static_cast<unsigned char>(argument.front());
        std::size_t taken = 1;
        if (c == '\\') {
            text += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else if (c >= 0x80 && (taken = PrintableSequence(argument)) > 0) {
            text += argument.substr(0, taken);
        } else {
            taken = 1;
            text += "\\x";
            text += Hex[c >> 4];
            text += Hex[c & 0x0F];
        }
        argument.remove_prefix(taken);
    }
    return text;
}

std::optional<int> AnswerCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err)
{
    if (argc > 1 && std::string_view(argv[1]) == "plan") {
        // Written whole once computed, so that a failed write is told as for --help.
        std::ostringstream answer;
        const int status = RunPlanCommand(std::vector<std::string>(argv + 2, argv + argc), answer, err);
        return status == 0 ? Answer(out, err, answer.str()) : status;
    }
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || argument.size() < 2 || argument[0] != '-')
            return UsageError(err, "unexpected argument " + Quoted(argument));
        if (argument == "-h" || argument == "--help")
            return Answer(out, err, HelpText());
        if (argument == "--version")
            return Answer(out, err, VersionMessage());
        bool hasValue = false;
        const TQtOption* option = FindQtOption(OptionName(argument, hasValue));
        if (option == nullptr || (hasValue && !option->TakesValue))
            return UsageError(err, "unknown option " + Quoted(argument));
        if (option->TakesValue && !hasValue && ++i == argc)
            return UsageError(err, "option " + Quoted(argument) + " needs a value");
    }
    return std::nullopt;
}

}  // namespace quorvane
