// Watches a program from outside, through the X server: starts it, waits for
// its first window to be mapped and painted, optionally clicks a point of that
// window and waits for a window mapped after the click to be painted, then
// reads the program's peak resident memory and ends it.
//
//   paintwatch [--click X Y] [--settle MS] -- PROGRAM [ARGS...]
//
// Prints one line: start_ms=... first=WxH [click_ms=... second=WxH] peak_kib=...
//
// Painting is seen through the DAMAGE extension on the root window, which
// reports every drawing on the screen. A window counts as painted when one
// drawing covers at least a quarter of it: a program's first paint of a
// window covers all of it, whereas a pointer redrawn by the server does not.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Fractional milliseconds on the steady clock, unaffected by changes to the wall clock.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reports on stderr and exits with status 1; callers rely on it not returning.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "paintwatch: %s\n", what);
    std::exit(1);
}

// What the watcher knows of one child of the root window, kept up to date from the structure
// events.
struct Window {
    int x = 0, y = 0, width = 0, height = 0;
    bool overrideRedirect = false;
    bool mapped = false;
    // The phase counter when the window was last mapped; -1 until a MapNotify arrives.
    int mappedInPhase = -1;
};

class Screen {
public:
    // Fails at once without a display or without DAMAGE or XTEST.
    Screen()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot open the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the display has no DAMAGE extension");
        // Extension event codes are offsets from this base, which the server assigns per
        // connection.
        damageEvent_ = damage->first_event;
        // DAMAGE requires the version query before its other requests; only the reply is freed.
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                            nullptr));
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
        if (!xtest || !xtest->present)
            fail("the display has no XTEST extension");

        // Substructure events on the root report creation, moves, resizes, maps, unmaps and
        // destruction of top-level windows.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t rootDamage = xcb_generate_id(connection_);
        // Raw rectangles report each drawing separately and need no DamageSubtract to keep reports
        // coming.
        xcb_damage_create(connection_, rootDamage, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // A round trip, so that the selection and the damage object are in force before the
        // program is started.
        sync();
    }

    ~Screen() { xcb_disconnect(connection_); }

    // GetInputFocus serves only as a round trip: when its reply arrives, every earlier request has
    // been processed.
    void sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    // From now on only windows mapped later count as painted.
    void beginPhase() { ++phase_; }

    // Handles events until a window mapped in this phase is painted or the
    // deadline passes; returns that window, or 0.
    xcb_window_t waitForPaint(Clock::time_point deadline)
    {
        for (;;) {
            // xcb hands out malloc'd events; the unique_ptr frees each one, including those that
            // end the loop.
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(connection_),
                                                                        &free);
            if (!event) {
                if (xcb_connection_has_error(connection_))
                    fail("lost the display");
                if (Clock::now() > deadline)
                    return 0;
                // Sleeps until the socket is readable or 1 ms passes, so the deadline is checked
                // often without spinning.
                waitReadable(1);
                continue;
            }
            if (const xcb_window_t painted = handle(event.get()))
                return painted;
        }
    }

    // Lets events arrive for a while without looking for paints.
    void idle(int milliseconds)
    {
        const auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
        while (Clock::now() < until) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                // Events are still handled so that window positions, sizes and maps stay current;
                // paints are ignored.
                handle(event);
                free(event);
            }
            waitReadable(1);
        }
    }

    // operator[] adds a zeroed Window for an id never seen.
    const Window& window(xcb_window_t id) { return windows_[id]; }

    void movePointer(int x, int y)
    {
        // Moves the pointer to absolute root coordinates; the sync ensures it has arrived before
        // the click.
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, x, y, 0);
        sync();
    }

    void click()
    {
        // Button 1 pressed and released at wherever the pointer is; a flush rather than a sync
        // keeps the timed path short.
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection_);
    }

private:
    void waitReadable(int milliseconds)
    {
        fd_set readable;
        FD_ZERO(&readable);
        const int fd = xcb_get_file_descriptor(connection_);
        FD_SET(fd, &readable);
        timeval timeout{0, milliseconds * 1000};
        // The result is ignored: the callers poll again whether data came or the time ran out.
        select(fd + 1, &readable, nullptr, nullptr, &timeout);
    }

    xcb_window_t handle(const xcb_generic_event_t* event)
    {
        // Masking off the high bit treats events sent by SendEvent like those from the server.
        const uint8_t type = event->response_type & 0x7f;
        if (type == damageEvent_ + XCB_DAMAGE_NOTIFY)
            return painted(reinterpret_cast<const xcb_damage_notify_event_t*>(event)->area);
        switch (type) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            Window& window = windows_[created->window];
            // A new window starts unmapped, with phase -1.
            window = Window{created->x, created->y, created->width, created->height,
                            created->override_redirect != 0};
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configured = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            Window& window = windows_[configured->window];
            window.x = configured->x;
            window.y = configured->y;
            window.width = configured->width;
            window.height = configured->height;
            break;
        }
        case XCB_MAP_NOTIFY: {
            // A map for a window not seen before still creates its entry here.
            Window& window = windows_[reinterpret_cast<const xcb_map_notify_event_t*>(event)->window];
            window.mapped = true;
            window.mappedInPhase = phase_;
            break;
        }
        case XCB_UNMAP_NOTIFY:
            windows_[reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window].mapped = false;
            break;
        case XCB_DESTROY_NOTIFY:
            windows_.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        default:
            break;
        }
        return 0;
    }

    // Returns the first window mapped in the current phase, and not override-redirect, that this
    // one rectangle covers by at least a quarter. For a 496×353 window (175,088 pixels), a 250×200
    // overlap gives 50,000 × 4 = 200,000, which counts as painted.
    xcb_window_t painted(const xcb_rectangle_t& area)
    {
        for (const auto& [id, window] : windows_) {
            if (!window.mapped || window.overrideRedirect || window.mappedInPhase != phase_)
                continue;
            // Intersection of the drawn rectangle with the window, both in root coordinates.
            const int left = std::max<int>(area.x, window.x);
            const int top = std::max<int>(area.y, window.y);
            const int right = std::min<int>(area.x + area.width, window.x + window.width);
            const int bottom = std::min<int>(area.y + area.height, window.y + window.height);
            if (right <= left || bottom <= top)
                continue;
            // Computed in long so that large areas multiplied by 4 do not overflow int.
            const long covered = long(right - left) * (bottom - top);
            if (covered * 4 >= long(window.width) * window.height)
                return id;
        }
        return 0;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    int phase_ = 0;
    std::map<xcb_window_t, Window> windows_;
};

// Reads VmHWM, the high-water resident size in kB; strtol skips the padding after the 6-character
// tag. Returns -1 when the line or the file is missing.
long peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    int clickX = -1, clickY = -1, settle = 500;
    int first = 1;
    for (; first < argc; ++first) {
        // Options stop at "--", which is dropped, or at the first other word, including an option
        // without enough values, which becomes the program.
        if (!std::strcmp(argv[first], "--click") && first + 2 < argc) {
            clickX = std::atoi(argv[++first]);
            clickY = std::atoi(argv[++first]);
        } else if (!std::strcmp(argv[first], "--settle") && first + 1 < argc) {
            settle = std::atoi(argv[++first]);
        } else if (!std::strcmp(argv[first], "--")) {
            ++first;
            break;
        } else {
            break;
        }
    }
    if (first >= argc)
        fail("usage: paintwatch [--click X Y] [--settle MS] -- PROGRAM [ARGS...]");

    // The Screen is made before the fork, so the events for the program's first windows are
    // already selected.
    Screen screen;
    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // argv is null-terminated, so the program gets the rest of the arguments.
        execvp(argv[first], argv + first);
        // A failed exec leaves no window, and the parent gives up after the deadline.
        _exit(127);
    }
    // Each wait gets its own 20 seconds from when it begins.
    const auto deadline = [] { return Clock::now() + std::chrono::seconds(20); };

    // Phase 0: any top-level window mapped since the start counts.
    const xcb_window_t main = screen.waitForPaint(deadline());
    const double startMs = msSince(started);
    if (!main) {
        kill(pid, SIGKILL);
        fail("no window was painted");
    }
    const Window& firstWindow = screen.window(main);
    std::printf("start_ms=%.2f first=%dx%d", startMs, firstWindow.width, firstWindow.height);

    if (clickX >= 0) {
        // Let the program settle as a user would take a moment before clicking.
        screen.idle(settle);
        // Read again after settling, since the window may have been placed or moved since its
        // first paint.
        const Window& target = screen.window(main);
        screen.movePointer(target.x + clickX, target.y + clickY);
        // Gives the program time to see the pointer arrive before the button goes down.
        screen.idle(100);
        // Windows mapped before the click, the main window among them, stop counting as painted.
        screen.beginPhase();
        const auto clicked = Clock::now();
        screen.click();
        const xcb_window_t shown = screen.waitForPaint(deadline());
        const double clickMs = msSince(clicked);
        if (!shown) {
            kill(pid, SIGKILL);
            fail("no window was painted after the click");
        }
        const Window& secondWindow = screen.window(shown);
        std::printf(" click_ms=%.2f second=%dx%d", clickMs, secondWindow.width, secondWindow.height);
    }

    // Lets the program finish the work that follows the last paint before its peak is read.
    screen.idle(settle);
    std::printf(" peak_kib=%ld\n", peakResidentKib(pid));
    // SIGTERM lets it end the ordinary way; waitpid reaps it.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return 0;
}
