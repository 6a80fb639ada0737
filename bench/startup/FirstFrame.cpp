// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and reports, in milliseconds from its
// launch, when its first top-level window was mapped and when that window's
// first complete frame was drawn: the last drawing before the window has been
// still for a while. Drawing is watched through the X DAMAGE extension, set on
// every top-level window as soon as it is created, so nothing drawn after the
// map can be missed. Then reports the program's peak resident memory (VmHWM)
// and ends it.
//
//   first_frame QUIET_MS PROGRAM [ARGS...]
//   -> "map_ms frame_ms peak_kb" on standard output
//
// The pointer is moved to the screen's corner first, so that no window takes
// the keyboard focus under it (there is no window manager): a text field's
// blinking caret would otherwise keep the window changing.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long PeakKb(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    FILE* status = fopen(path, "r");
    long kb = -1;
    if (status == nullptr)
        return kb;
    while (fgets(line, sizeof line, status) != nullptr) {
        if (strncmp(line, "VmHWM:", 6) == 0)
            kb = strtol(line + 6, nullptr, 10);
    }
    fclose(status);
    return kb;
}

[[noreturn]] void Fail(const char* what)
{
    fprintf(stderr, "first_frame: %s\n", what);
    exit(2);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        Fail("usage: first_frame QUIET_MS PROGRAM [ARGS...]");
    const double quiet = atof(argv[1]);
    const double giveUp = 60000;

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        Fail("cannot open the display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present)
        Fail("the X server has no DAMAGE extension");
    xcb_damage_query_version_reply_t* version =
        xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr);
    free(version);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &events);
    xcb_warp_pointer(x, XCB_NONE, screen->root, 0, 0, 0, 0, 0, 0);
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // all of it done before the launch

    pid_t pid;
    const double start = NowMs();
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0)
        Fail("cannot start the program");

    xcb_window_t shown = XCB_NONE;
    double mapped = -1, drawn = -1;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(x)) != nullptr) {
            const double now = NowMs();
            const std::uint8_t type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
                xcb_damage_create(x, xcb_generate_id(x), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
                shown = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
                mapped = now;
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                if (notify->drawable == shown)
                    drawn = now;
            }
            free(event);
        }
        xcb_flush(x);
        if (xcb_connection_has_error(x))
            Fail("lost the display");
        const double now = NowMs();
        if (drawn >= 0 && now - drawn >= quiet)
            break;
        if (now - start > giveUp)
            Fail("the program drew no window within a minute");
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid)
            Fail("the program ended before its first frame");
        const double wait = drawn >= 0 ? quiet - (now - drawn) : 100;
        poll(&fd, 1, static_cast<int>(wait < 1 ? 1 : wait));
    }

    const long kb = PeakKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    printf("%.1f %.1f %ld\n", mapped - start, drawn - start, kb);
    xcb_disconnect(x);
    return 0;
}
