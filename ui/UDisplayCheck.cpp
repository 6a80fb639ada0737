// SPDX-License-Identifier: GPL-3.0-or-later
#include "UDisplayCheck.h"

#include "UCommandLine.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quorvane {

namespace {

bool IsSet(const TEnvironment& environment, const char* name)
{
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// The value of Qt's option `name` (one dash or two, the value as the next
// argument, the last one winning, as Qt reads it), or nothing.
std::optional<std::string> QtOptionValue(int argc, const char* const argv[], std::string_view name)
{
    std::optional<std::string> value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument.compare(0, 2, "--") == 0)
            argument.remove_prefix(1);
        if (argument.size() == name.size() + 1 && argument[0] == '-' && argument.substr(1) == name)
            value = argv[++i];
    }
    return value;
}

struct TDisplays {
    bool X11;      // DISPLAY, or Qt's -display option
    bool Wayland;  // WAYLAND_DISPLAY or WAYLAND_SOCKET, or the compositor's usual socket
};

TDisplays FindDisplays(int argc, const char* const argv[], const TEnvironment& environment)
{
    TDisplays displays{IsSet(environment, "DISPLAY") || QtOptionValue(argc, argv, "display").has_value(),
                       IsSet(environment, "WAYLAND_DISPLAY") || IsSet(environment, "WAYLAND_SOCKET")};
    // Wayland clients connect to "wayland-0" when nothing names a display.
    if (!displays.Wayland && IsSet(environment, "XDG_RUNTIME_DIR")) {
        std::error_code error;
        displays.Wayland = std::filesystem::exists(
            std::filesystem::path(environment("XDG_RUNTIME_DIR")) / "wayland-0", error);
    }
    return displays;
}

// Whether one platform of Qt's list ("xcb", "wayland-egl", "offscreen:..."), finds what it needs.
bool CanStart(std::string_view platform, const TDisplays& displays)
{
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb")
        return displays.X11;
    if (platform.compare(0, 7, "wayland") == 0)
        return displays.Wayland;
    return true;
}

}  // namespace

std::optional<int> RefuseWithoutDisplay(int argc, const char* const argv[], const TEnvironment& environment,
                                        std::ostream& err)
{
    std::optional<std::string> chosen = QtOptionValue(argc, argv, "platform");
    if (!chosen && IsSet(environment, "QT_QPA_PLATFORM"))
        chosen = environment("QT_QPA_PLATFORM");
    const TDisplays displays = FindDisplays(argc, argv, environment);
    std::string reason;
    if (!chosen) {
        // The desktop's own: X11, or Wayland where the session says so.
        if (displays.X11 || IsSet(environment, "WAYLAND_DISPLAY"))
            return std::nullopt;
        if (displays.Wayland && environment("XDG_SESSION_TYPE") != nullptr &&
            std::string_view(environment("XDG_SESSION_TYPE")) == "wayland")
            return std::nullopt;
        reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else {
        // Qt tries a list such as "wayland;xcb" in order.
        std::string_view rest = *chosen;
        for (;;) {
            const std::size_t end = rest.find(';');
            if (CanStart(rest.substr(0, end), displays))
                return std::nullopt;
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
        reason = "the platform '" + EscapedArgument(*chosen) + "' needs one";
    }
    err << "quorvane: there is no display to show the window on (" << reason << ")\n";
    return NoDisplayStatus;
}

}  // namespace quorvane
