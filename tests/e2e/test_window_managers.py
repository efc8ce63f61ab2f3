"""The program under the window managers people use, X11 and Wayland: one
table, each row the same short session by keys alone on a private Xvfb
display. The Wayland compositors run nested in that display (their window on
it takes xdotool's keys), the program on them natively. Each row has its own
D-Bus session, runtime folder and home.

Each row checks what its manager lets a test see: every window at its
designed size, the titles exactly as the program sets them (and as the
manager shows them, where it may number them), About above the window it
blocks, also after that window is focused or made full screen, the exit
screen focused so that Enter ends the program with status 0, and nothing on
standard error.

    test_window_managers.py PROGRAM"""

import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import harness
from harness import MAIN_TITLE, wait_for

# The windows share one title; their client widths tell them apart. The
# heights are the client areas (under the menu bar, for the two main windows).
WIDTHS = {496: "main", 890: "reading", 455: "about", 741: "exit"}
HEIGHTS = {"main": 353, "reading": 546, "about": 258, "exit": 315}
WITH_MENU_BAR = ("main", "reading")
SLOW = 30.0  # a compositor's start, or a step, on a loaded machine
# Qt 6.4's Wayland client runs a window's frame-callback handler on a thread
# of its own, under a lock of the window's. A window destroyed on the main
# thread meanwhile (the menu its entry's key closes, moments after the menu
# was drawn) takes the held lock with it, and Qt says so: a core dump showed
# QMenu::keyPressEvent deleting the menu's QWaylandWindow while that thread
# was in QWaylandWindow::handleFrameCallback. The race is Qt's; a loaded
# machine makes it likely enough to be seen.
QT_WAYLAND_FRAME_RACE = re.compile(r"^(?:QMutex: destroying locked mutex|"
                                   r"QWaitCondition::wakeAll\(\): mutex (?:un)?lock failure \(Invalid argument\))\n",
                                   re.MULTILINE)
NOBODY = 65534


class Window:
    def __init__(self, kind, size, titles, active, level):
        self.kind = kind
        self.size = size
        self.titles = titles  # where read -> text: what the program set, and what the manager shows
        self.active = active
        self.level = level  # higher is nearer the top; None where unknown

    def __repr__(self):
        return "%s %dx%d %r%s level %s" % (self.kind, self.size[0], self.size[1], self.titles,
                                          " active" if self.active else "", self.level)


def kind_of(size):
    return WIDTHS.get(size[0], "unknown %dx%d" % size)


class Row:
    """One manager: how it starts and what it lets the test see."""

    wayland = False
    # Where the manager shows About's title, and how, when it numbers it:
    # KWin numbers a window that maps while another with the same title is
    # mapped, and About has the title of the window it blocks (and may drop
    # the number when that window changes).
    numbered_about = None

    def __init__(self, name, command):
        self.name = name
        self.command = command

    def missing(self):
        return None if shutil.which(self.command[0]) else self.command[0] + " is not installed"

    def start(self, session):
        raise NotImplementedError

    def wait_started(self, session, condition, what):
        """Waits for the manager to be ready, however long a loaded machine
        makes it take; one that ends meanwhile cannot run here."""
        wait_for(lambda: session.manager.poll() is not None or condition(), what, SLOW)
        if session.manager.poll() is not None:
            raise unittest.SkipTest(self.name + " did not start here:\n" + session.manager_log()[-600:])

    def windows(self, session):
        return []

    def menu_open(self, session):
        """Whether a menu of the program is open, its entries' keys reaching it."""
        raise NotImplementedError

    def raise_beneath(self, session, beneath):
        """Puts the window beneath About forward as a user would; False where
        the manager offers the test no way to."""
        return False


class X11Row(Row):
    def start(self, session):
        """Mutter names itself on the root window before it redirects the
        display's maps to itself and manages the windows already there: a
        window mapped in between counts as one that was there before it, and
        gets no focus. Each of these managers sets the active window (to
        none) once it is past that point."""
        session.spawn_manager(self.command, session.env)
        self.wait_started(session, lambda: all(session.root_property(name) for name in (
            "_NET_SUPPORTING_WM_CHECK", "_NET_ACTIVE_WINDOW")), self.name + " to manage the display")
        return session.env

    def windows(self, session):
        stacking = session.root_windows("_NET_CLIENT_LIST_STACKING")
        active = session.root_windows("_NET_ACTIVE_WINDOW")
        found = []
        for window in session.desktop.windows(".*", session.program.pid):
            size = session.desktop.window_size(window)
            if size == (0, 0) or size[0] not in WIDTHS:
                continue  # gone meanwhile, or a menu
            # The two the program sets are compared also when missing.
            names = dict({"_NET_WM_NAME": None, "WM_NAME": None},
                         **session.window_properties(window, "_NET_WM_NAME", "WM_NAME", "_NET_WM_VISIBLE_NAME"))
            level = stacking.index(int(window)) if int(window) in stacking else None
            found.append(Window(kind_of(size), size, names, int(window) in active, level))
        return found

    def menu_open(self, session):
        return any("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU" in session.xprop("-id", window, "_NET_WM_WINDOW_TYPE")
                   for window in session.desktop.windows(".*", session.program.pid))

    def raise_beneath(self, session, beneath):
        for window in session.desktop.windows(".*", session.program.pid):
            if kind_of(session.desktop.window_size(window)) == beneath:
                session.desktop.xdotool("windowactivate", window)
                return True
        return False


class OpenboxRow(X11Row):
    """Openbox names itself on the root window before its event loop runs.
    What it reads from the display in between (a program's first map
    request, say) it keeps in a queue of its own that the loop does not look
    at, until some later event wakes it: a program started that early on a
    loaded machine stays unmapped. Openbox runs its start-up command after
    its last read before the loop, so the program starts after that."""

    def start(self, session):
        ready = os.path.join(session.desktop.root, "openbox-ready")
        session.spawn_manager(self.command + ["--startup", "touch " + shlex.quote(ready)], session.env)
        self.wait_started(session, lambda: os.path.exists(ready), self.name + " to run its start-up command")
        return session.env


class KWinX11Row(X11Row):
    # The visible name ends with a left-to-right mark after the number.
    numbered_about = ("_NET_WM_VISIBLE_NAME", MAIN_TITLE + " <2>\u200e")


class NestedRow(Row):
    """A Wayland compositor in a window of the Xvfb display. The program's
    own Wayland trace (WAYLAND_DEBUG) shows its menus: a popup the
    compositor has configured and not dismissed is open."""

    wayland = True
    NEW_POPUP = re.compile(r"-> xdg_surface@\d+\.get_popup\(new id xdg_popup@(\d+),")
    POPUP_SHOWN = re.compile(r"\] xdg_popup@(\d+)\.configure\(")
    POPUP_CLOSED = re.compile(r"xdg_popup@(\d+)\.(?:popup_done|destroy)\(\)")

    def program_env(self, session, socket):
        session.traced = True
        env = dict(session.env)
        env.pop("DISPLAY")
        env.update({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": socket, "WAYLAND_DEBUG": "client"})
        return env

    def menu_open(self, session):
        popups = {}
        for line in session.program_stderr(traced=True).splitlines():
            if match := self.NEW_POPUP.search(line):
                popups[match[1]] = False
            elif (match := self.POPUP_SHOWN.search(line)) and match[1] in popups:
                popups[match[1]] = True
            elif match := self.POPUP_CLOSED.search(line):
                popups.pop(match[1], None)
        return any(popups.values())

    def wait_socket(self, session, path):
        self.wait_started(session, lambda: os.path.exists(path), self.name + "'s socket")


class TracedRow(NestedRow):
    """A compositor that lists no windows to a test (weston, Mutter): the
    program's trace shows its toplevel windows,
    their fixed sizes and titles, and which one the compositor gives the
    keyboard to. It cannot show which is on top."""

    PROTOCOL = re.compile(r"^\[\s*\d+\.\d+\] ")
    NEW_SURFACE = re.compile(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)")
    NEW_TOPLEVEL = re.compile(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)")
    SIZE = re.compile(r"xdg_toplevel@(\d+)\.set_min_size\((\d+), (\d+)\)")
    # The trace writes a string's bytes between quotes as they are.
    TITLE = re.compile(r"xdg_toplevel@(\d+)\.set_title\(\"(.*)\"\)$")
    GONE = re.compile(r"xdg_toplevel@(\d+)\.destroy\(\)")
    KEYBOARD_IN = re.compile(r"wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+),")
    KEYBOARD_OUT = re.compile(r"wl_keyboard@\d+\.leave\(")

    def windows(self, session):
        surfaces, toplevels, keyboard = {}, {}, None
        for line in session.program_stderr(traced=True).splitlines():
            if match := self.NEW_SURFACE.search(line):
                surfaces[match[1]] = match[2]
            elif match := self.NEW_TOPLEVEL.search(line):
                toplevels[match[2]] = {"surface": surfaces.get(match[1]), "size": (0, 0), "title": None}
            elif (match := self.SIZE.search(line)) and match[1] in toplevels:
                toplevels[match[1]]["size"] = (int(match[2]), int(match[3]))
            elif (match := self.TITLE.search(line)) and match[1] in toplevels:
                toplevels[match[1]]["title"] = match[2]
            elif match := self.GONE.search(line):
                toplevels.pop(match[1], None)
            elif match := self.KEYBOARD_IN.search(line):
                keyboard = match[1]
            elif self.KEYBOARD_OUT.search(line):
                keyboard = None
        return [Window(kind_of(t["size"]), t["size"], {"set_title": t["title"]}, t["surface"] == keyboard, None)
                for t in toplevels.values()]


class WestonRow(TracedRow):
    def start(self, session):
        socket = "weston-druvelle"
        session.spawn_manager(self.command + ["--socket=" + socket], session.env)
        self.wait_socket(session, os.path.join(session.desktop.runtime, socket))
        return self.program_env(session, socket)


class MutterWaylandRow(TracedRow):
    def start(self, session):
        socket = "mutter-druvelle"
        session.spawn_manager(self.command + ["--wayland-display", socket], session.env)
        self.wait_socket(session, os.path.join(session.desktop.runtime, socket))
        return self.program_env(session, socket)


class SwayRow(NestedRow):
    """sway refuses to run as root: there it runs as nobody, with a runtime
    folder and configuration of its own."""


    def start(self, session):
        folder = tempfile.mkdtemp(prefix="druvelle-sway-")
        session.cleanups.append(lambda: shutil.rmtree(folder, ignore_errors=True))
        os.chmod(folder, 0o755)
        self.runtime = os.path.join(folder, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        config = os.path.join(folder, "config")
        with open(config, "w") as text:
            text.write("xwayland disable\noutput * bg #336699 solid_color\n")
        os.chmod(config, 0o644)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": session.desktop.display,
               "XDG_RUNTIME_DIR": self.runtime, "HOME": folder, "WLR_BACKENDS": "x11",
               "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_X11_OUTPUTS": "1"}
        command = self.command + ["--config", config]
        if os.geteuid() == 0:
            os.chown(self.runtime, NOBODY, NOBODY)
            command = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"] + command
        session.spawn_manager(command, env)
        socket = os.path.join(self.runtime, "wayland-1")
        self.wait_socket(session, socket)
        self.ipc = wait_for(lambda: [os.path.join(self.runtime, name) for name in os.listdir(self.runtime)
                                     if name.startswith("sway-ipc.")], "sway's IPC socket")[0]
        return self.program_env(session, socket)

    def swaymsg(self, *args):
        result = subprocess.run(["swaymsg", "-s", self.ipc, *args], capture_output=True, encoding="utf-8",
                                timeout=harness.TIMEOUT)
        return result.stdout

    def views(self, session):
        """The program's views, bottom to top: sway stacks floating views in
        the order of its tree."""
        views = []

        def walk(node):
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                if child.get("pid") == session.program.pid:
                    views.append(child)
                walk(child)
        walk(json.loads(self.swaymsg("-t", "get_tree", "-r") or "{}"))
        return views

    def windows(self, session):
        found = []
        for level, view in enumerate(self.views(session)):
            size = (view["geometry"]["width"], view["geometry"]["height"])
            found.append(Window(kind_of(size), size, {"name": view["name"]}, view["focused"], level))
        return found

    def raise_beneath(self, session, beneath):
        for view in self.views(session):
            if kind_of((view["geometry"]["width"], view["geometry"]["height"])) == beneath:
                self.swaymsg("[con_id=%d] focus" % view["id"])
                return True
        return False


class KWinWaylandRow(NestedRow):
    """kwin_wayland in a window of the display, seen through its scripting
    interface. The installed binary carries file capabilities that a
    container refuses: a plain copy runs, under the same name, which KWin's
    own platform plugin insists on."""

    numbered_about = ("caption", MAIN_TITLE + " <2>")
    SCRIPT = """
var found = [];
var windows = workspace.clientList();
for (var i = 0; i < windows.length; ++i) {
    var w = windows[i];
    if (w.pid == %d)
        found.push({caption: w.caption, width: w.bufferGeometry.width, height: w.bufferGeometry.height,
                    active: w.active, level: w.stackingOrder, beneath: w.bufferGeometry.width == %d});
    if (w.pid == %d && w.bufferGeometry.width == %d)
        w.fullScreen = true;
}
print("%s " + JSON.stringify(found));
"""

    def start(self, session):
        plain = os.path.join(session.desktop.root, "plain")
        os.makedirs(plain)
        shutil.copy(shutil.which(self.command[0]), os.path.join(plain, "kwin_wayland"))
        env = dict(session.env)
        env["KWIN_COMPOSE"] = "Q"  # QPainter: Xvfb has no GPU
        socket = "kwin-druvelle"
        session.spawn_manager([os.path.join(plain, "kwin_wayland"), "--x11-display", session.desktop.display,
                               "--socket", socket, "--width", "1024", "--height", "768"], env)
        self.wait_socket(session, os.path.join(session.desktop.runtime, socket))
        wait_for(lambda: session.dbus("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.isScriptLoaded",
                                      "string:none", check=False), "KWin's scripting interface", SLOW)
        self.scripts = 0
        return self.program_env(session, socket)

    def run_script(self, session, full_screen_width=0):
        self.scripts += 1
        marker = "druvelle-windows-%d" % self.scripts
        path = os.path.join(session.desktop.root, marker + ".js")
        with open(path, "w") as script:
            script.write(self.SCRIPT % (session.program.pid, full_screen_width, session.program.pid,
                                        full_screen_width, marker))
        session.dbus("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.loadScript", "string:" + path,
                     "string:" + marker)
        session.dbus("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.start")
        lines = wait_for(lambda: [line for line in session.manager_log().splitlines() if marker + " " in line],
                         "KWin's answer")
        session.dbus("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.unloadScript", "string:" + marker)
        return json.loads(lines[0].split(marker + " ", 1)[1])

    def windows(self, session):
        found = []
        for window in self.run_script(session):
            size = (window["width"], window["height"])
            found.append(Window(kind_of(size), size, {"caption": window["caption"]}, window["active"],
                                window["level"]))
        return found

    def raise_beneath(self, session, beneath):
        width = [w for w, kind in WIDTHS.items() if kind == beneath][0]
        self.run_script(session, full_screen_width=width)
        return True


ROWS = [
    OpenboxRow("openbox", ["openbox"]),
    X11Row("xfwm4", ["xfwm4"]),
    KWinX11Row("kwin_x11", ["kwin_x11"]),
    X11Row("mutter --x11", ["mutter", "--x11", "--replace"]),
    WestonRow("weston", ["weston", "--backend=x11-backend.so", "--idle-time=0", "--no-config"]),
    SwayRow("sway", ["sway"]),
    KWinWaylandRow("kwin_wayland", ["kwin_wayland"]),
    MutterWaylandRow("mutter --wayland", ["mutter", "--wayland", "--nested", "--no-x11"]),
]


class Session:
    """Xvfb, a private D-Bus session, the manager and the program."""

    def __init__(self, program):
        self.desktop = harness.Desktop(program)
        self.cleanups = []
        self.manager = None
        self.program = None
        self.bus = None
        self.traced = False
        try:
            address = "unix:path=" + os.path.join(self.desktop.root, "bus")
            self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--address=" + address], env=self.desktop.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for(lambda: os.path.exists(os.path.join(self.desktop.root, "bus")), "the session bus")
        except BaseException:
            self.close()
            raise
        self.env = dict(self.desktop.env, DBUS_SESSION_BUS_ADDRESS=address)
        self.manager_log_path = os.path.join(self.desktop.root, "manager.log")
        self.stderr_path = os.path.join(self.desktop.root, "program.stderr")

    def spawn_manager(self, command, env):
        with open(self.manager_log_path, "w") as log:
            self.manager = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT,
                                            start_new_session=True)

    def manager_log(self):
        with open(self.manager_log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def start_program(self, env):
        with open(self.stderr_path, "w") as errors:
            self.program = subprocess.Popen([self.desktop.program], env=env, stdout=subprocess.DEVNULL,
                                            stderr=errors)

    def program_stderr(self, traced=False):
        """What the program wrote to standard error; without the lines of its
        protocol trace, unless asked for them."""
        with open(self.stderr_path, encoding="utf-8", errors="replace") as errors:
            text = errors.read()
        if self.traced and not traced:
            text = "".join(line for line in text.splitlines(keepends=True) if not TracedRow.PROTOCOL.match(line))
        return text

    def close(self):
        for process in (self.program, self.manager, self.bus):
            if process:
                harness.stop(process)
        for cleanup in self.cleanups:
            cleanup()
        self.desktop.close()

    def dbus(self, destination, path, method, *args, check=True):
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=" + destination, path, method,
                                 *args], env=self.env, capture_output=True, timeout=harness.TIMEOUT, check=check)
        return result.returncode == 0

    # X properties ---------------------------------------------------------
    def xprop(self, *args):
        return subprocess.run(["xprop", *args], env=self.env, capture_output=True, text=True,
                              timeout=harness.TIMEOUT).stdout

    def root_property(self, name):
        text = self.xprop("-root", name)
        return text if "#" in text else None

    def root_windows(self, name):
        text = self.root_property(name) or ""
        return [int(word.strip(","), 16) for word in text.split("#", 1)[-1].split() if word.startswith("0x")]

    def window_properties(self, window, *names):
        """Name -> text of those of the text properties that are set. xprop
        quotes a string in the form its locale allows (UTF-8 where the locale
        exists and is a UTF-8 one, octal escapes elsewhere); asked for the
        bytes in hex, it prints them the same in every locale, and the type
        says how they are encoded."""
        formats = [arg for name in names for arg in ("-f", name, "8x")]
        values = {}
        for line in self.xprop("-id", window, *formats, *names).splitlines():
            match = re.match(r"^(\w+)\((\w+)\) = ?((?:0x[0-9a-f]+(?:, )?)*)$", line)
            if not match:
                continue  # not set
            data = bytes(int(byte, 16) for byte in match[3].split(", ") if byte)
            encoding = {"UTF8_STRING": "utf-8", "STRING": "latin-1"}.get(match[2])
            if encoding is None:
                raise AssertionError("%s of window %s has the type %s" % (match[1], window, match[2]))
            values[match[1]] = data.decode(encoding)
        return values


class WindowManagers(unittest.TestCase):
    program = None
    results = []

    @classmethod
    def tearDownClass(cls):
        print("\n%-18s %-8s %s" % ("manager", "result", "time"))
        for name, result, seconds in cls.results:
            print("%-18s %-8s %5.1f s" % (name, result, seconds))

    def run_row(self, row):
        started = time.monotonic()
        result = "FAIL"
        try:
            reason = row.missing()
            if reason:
                result = "SKIP"
                self.skipTest(reason)
            session = Session(self.program)
            self.addCleanup(session.close)
            try:
                env = row.start(session)
            except unittest.SkipTest:
                result = "SKIP"
                raise
            session.start_program(env)
            self.session_by_keys(row, session)
            result = "pass"
        finally:
            self.results.append((row.name, result, time.monotonic() - started))

    # The checks -----------------------------------------------------------
    def shown(self, row, session, kinds, what, timeout=SLOW):
        """Waits until the program shows exactly these windows, the last of
        them on top and active, and checks their sizes and titles."""
        last = []

        def settled():
            if session.program.poll() is not None:
                return "ended"
            windows = row.windows(session)
            last[:] = windows
            if sorted(w.kind for w in windows) != sorted(kinds):
                return None
            top = [w for w in windows if w.kind == kinds[-1]][0]
            others = [w for w in windows if w is not top]
            if not top.active or any(top.level is not None and o.level is not None and o.level > top.level
                                     for o in others):
                return None
            return windows
        try:
            windows = wait_for(settled, what, timeout)
        except AssertionError:
            self.fail("%s under %s: the windows are %r" % (what, row.name, last))
        self.assertNotEqual(windows, "ended", "the program ended before " + what)
        for window in windows:
            designed = HEIGHTS[window.kind]
            if window.kind in WITH_MENU_BAR:
                self.assertTrue(0 < window.size[1] - designed <= 40, "%s under %s: %r" % (what, row.name, window))
            else:
                self.assertEqual(window.size[1], designed, "%s under %s: %r" % (what, row.name, window))
            for where, title in window.titles.items():
                expected = [MAIN_TITLE]
                if row.numbered_about and window.kind == "about" and where == row.numbered_about[0]:
                    expected.append(row.numbered_about[1])
                self.assertIn(title, expected, "%s of the %s window, %s under %s: %r" % (
                    where, window.kind, what, row.name, window))
        return windows

    def choose(self, row, session, access, entry, kinds, what):
        """Opens a menu with Alt and its access key, chooses an entry by its
        key, and waits for the windows. The chord is held until the menu is
        open, as a person holds it until the menu shows: a Wayland compositor
        grants a menu its grab only with the serial of the latest key event,
        and a key let go before the program asked for the grab is a later
        one. The entry's key then reaches the open menu."""
        session.desktop.xdotool("keydown", "alt", "keydown", access)
        try:
            wait_for(lambda: row.menu_open(session), "the menu", SLOW)
        except AssertionError:
            self.fail("no menu opened for Alt+%s under %s: the windows are %r" % (access, row.name,
                                                                                 row.windows(session)))
        finally:
            session.desktop.xdotool("keyup", access, "keyup", "alt")
        session.desktop.key(entry)
        return self.shown(row, session, kinds, what)

    def about_over(self, row, session, beneath):
        self.choose(row, session, "h", "a", [beneath, "about"], "About over the %s window" % beneath)
        if row.raise_beneath(session, beneath):
            # The window beneath put forward: About comes back above it.
            self.shown(row, session, [beneath, "about"], "About above the %s window put forward" % beneath)
        session.desktop.key("Return")
        self.shown(row, session, [beneath], "the %s window after About" % beneath)

    def session_by_keys(self, row, session):
        if row.wayland:
            # The compositor's window has the display's keyboard under the pointer.
            session.desktop.move(200, 200)
        self.shown(row, session, ["main"], "the main window")
        # Consult from the picture, which has the focus.
        session.desktop.key("Return")
        self.shown(row, session, ["reading"], "the reading window")
        self.about_over(row, session, "reading")
        session.desktop.key("Return")  # Back, which has the focus
        self.shown(row, session, ["main"], "the main window after Back")
        self.about_over(row, session, "main")
        self.choose(row, session, "f", "x", ["exit"], "the exit screen")
        # The exit screen has the keyboard: Enter is its Exit button.
        session.desktop.key("Return")
        try:
            status = session.program.wait(timeout=SLOW)
        except subprocess.TimeoutExpired:
            self.fail("Enter on the exit screen did not end the program under " + row.name)
        self.assertEqual(status, 0)
        errors = session.program_stderr()
        if row.wayland:
            errors = QT_WAYLAND_FRAME_RACE.sub("", errors)
        self.assertEqual(errors, "", "standard error under " + row.name)


for _row in ROWS:
    setattr(WindowManagers, "test_" + _row.name.replace(" --", "_").replace(" ", "_"),
            lambda self, row=_row: self.run_row(row))


if __name__ == "__main__":
    WindowManagers.program = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
