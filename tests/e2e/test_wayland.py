"""The program in a Wayland session, on weston. A whole session on the
headless backend is driven over the accessibility bus, and the title bar
that Qt draws there is pressed on weston's X11 backend inside Xvfb, where
xdotool reaches the compositor's input. Runs inside its own D-Bus session
(dbus-run-session) with Debian's python3 and pyatspi.

    test_wayland.py PROGRAM CATALOGUE_JSON"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import harness
from harness import MAIN_TITLE, wait_for

import pyatspi
from gi.repository import Gio, GLib

CAPTIONS = ("The Past", "The Present", "The Future")
HEADINGS = ("Keywords", "Ruling Planet", "Ruling Animal", "Ogham Term", "Lucky Color", "Lucky Month",
            "Lucky Letter", "Lucky Gemstone", "Lucky Flower")
MAIN_FRAME_WIDTH = harness.MAIN_CLIENT[0] + 6  # Qt's own title bar under Wayland has 3-pixel sides
TITLE_BAR = 30  # and is 30 pixels high
PANEL = 32  # weston's panel along the top of its screen
CATALOGUE = None


def find_all(node, predicate, found=None, depth=0):
    found = [] if found is None else found
    if node is None or depth > 12:
        return found
    try:
        if predicate(node):
            found.append(node)
        children = list(node)
    except (GLib.Error, ValueError):  # a window closing while it is read
        return found
    for child in children:
        find_all(child, predicate, found, depth + 1)
    return found


def named(node, role, name):
    hits = find_all(node, lambda n: n.getRoleName() == role and n.name == name)
    return hits[0] if hits else None


class Session:
    """weston on a private socket in a private runtime folder, a private home,
    and the program started on it natively."""

    def __init__(self, program, backend, x_display=None, size=None):
        self.program = program
        self.root = tempfile.mkdtemp(prefix="druvelle-wayland-")
        self.runtime = os.path.join(self.root, "runtime")
        self.home = os.path.join(self.root, "home")
        stubs = os.path.join(self.root, "bin")
        os.makedirs(self.runtime, mode=0o700)
        os.chmod(self.runtime, 0o700)
        os.makedirs(os.path.join(self.home, ".config"))
        os.makedirs(stubs)
        self.browser_log = os.path.join(self.root, "browser.log")
        stub = os.path.join(stubs, "xdg-open")
        with open(stub, "w") as script:
            script.write('#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' % self.browser_log)
        os.chmod(stub, 0o755)

        self.socket = "druvelle-%d" % os.getpid()
        base = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "BROWSER", "QT_ACCESSIBILITY"):
            base.pop(name, None)
        base.update({"HOME": self.home, "XDG_RUNTIME_DIR": self.runtime, "LANG": "en_US.UTF-8",
                     "LC_ALL": "en_US.UTF-8"})
        compositor_env = dict(base)
        if x_display:
            compositor_env["DISPLAY"] = x_display
        command = ["weston", "--backend=" + backend, "--socket=" + self.socket, "--idle-time=0", "--no-config"]
        if size:
            command += ["--width=%d" % size[0], "--height=%d" % size[1]]
        self.compositor_log = os.path.join(self.root, "weston.log")
        with open(self.compositor_log, "w") as log:
            self.compositor = subprocess.Popen(command, env=compositor_env, stdout=log, stderr=subprocess.STDOUT)
        wait_for(lambda: os.path.exists(os.path.join(self.runtime, self.socket)) or self.compositor.poll() is not None,
                 "weston's socket")
        if self.compositor.poll() is not None:
            raise RuntimeError("weston did not start:\n" + open(self.compositor_log).read())

        self.env = dict(base)
        self.env.update({
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "PATH": stubs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "QT_QPA_PLATFORM": "wayland",
            "WAYLAND_DISPLAY": self.socket,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        self.stderr_path = os.path.join(self.root, "program.stderr")
        self.program_process = None

    def start(self):
        with open(self.stderr_path, "w") as errors:
            self.program_process = subprocess.Popen([self.program], env=self.env, stdout=subprocess.DEVNULL,
                                                    stderr=errors)
        return self.program_process

    def stderr(self):
        with open(self.stderr_path) as errors:
            return errors.read()

    def close(self):
        if self.program_process and self.program_process.poll() is None:
            self.program_process.kill()
            self.program_process.wait()
        self.compositor.terminate()
        self.compositor.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    # The accessibility bus ------------------------------------------------
    def application(self):
        def find():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Druvelle" and app.get_process_id() == self.program_process.pid:
                    return app
            return None
        return wait_for(find, "the program on the accessibility bus")

    @staticmethod
    def showing_windows(app):
        return [w for w in find_all(app, lambda n: n.getRoleName() in ("frame", "dialog"), depth=11)
                if w.name == MAIN_TITLE and w.getState().contains(pyatspi.STATE_SHOWING)]

    def wait_window(self, app, role, name, what):
        """The one showing window that holds a control of that role and name."""
        def find():
            hits = [w for w in self.showing_windows(app) if named(w, role, name)]
            return hits[0] if len(hits) == 1 else None
        return wait_for(find, what)

    @staticmethod
    def press(node):
        node.queryAction().doAction(0)

    @staticmethod
    def press_without_waiting(node):
        """Presses a control whose action opens a modal window or ends the
        program, so its answer comes late or never."""
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        bus.call(node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (0,)),
                 None, Gio.DBusCallFlags.NONE, -1, None, None, None)
        bus.flush_sync(None)


class Wayland(unittest.TestCase):
    program = None

    def session(self, *args, **kwargs):
        session = Session(self.program, *args, **kwargs)
        self.addCleanup(session.close)
        return session

    def verify_reading(self, reading):
        """Each panel shows one tree sign of the catalogue, whole."""
        names = set()
        for caption in CAPTIONS:
            box = named(reading, "text", caption + ": characteristics")
            panel = box.parent
            pictures = find_all(panel, lambda n: n.getRoleName() == "image")
            self.assertEqual(len(pictures), 1, caption)
            signs = [s for s in CATALOGUE if s["TreeName"].strip() == pictures[0].name]
            self.assertEqual(len(signs), 1, pictures[0].name)
            sign = signs[0]
            names.add(sign["TreeName"])
            labels = find_all(panel, lambda n: n.getRoleName() == "label")
            self.assertIn(sign["TreeName"], [label.name for label in labels], caption)
            for heading in HEADINGS:
                values = [label.name for label in labels if label.description == caption + ", " + heading]
                self.assertEqual(values, [sign[heading]], caption + ", " + heading)
            self.assertEqual(box.queryText().getText(0, -1), sign["Characteristics"], caption)
        self.assertEqual(len(names), 3, "three different trees")

    def test_a_whole_session_over_the_accessibility_bus(self):
        session = self.session("headless-backend.so")
        program = session.start()
        app = session.application()

        main = session.wait_window(app, "push button", "Click to consult the oracle", "the main window")
        session.press(named(main, "push button", "Click to consult the oracle"))
        reading = session.wait_window(app, "text", "The Past: characteristics", "the reading window")
        self.assertEqual(len(session.showing_windows(app)), 1, "only the reading window is shown")
        self.verify_reading(reading)

        session.press(named(reading, "push button", "Back"))
        main = session.wait_window(app, "push button", "Click to consult the oracle", "a new main window")
        wait_for(lambda: len(session.showing_windows(app)) == 1, "the reading window to go")

        session.press_without_waiting(named(main, "menu item", "About Software"))
        about = session.wait_window(app, "push button", "OK", "the About window")
        session.press(named(about, "push button", "OK"))
        wait_for(lambda: not [w for w in session.showing_windows(app) if named(w, "push button", "OK")],
                 "the About window to close")

        session.press(named(main, "menu item", "Exit"))
        exit_screen = session.wait_window(app, "push button", "Exit", "the exit screen")
        session.press_without_waiting(named(exit_screen, "push button", "Exit"))
        self.assertEqual(program.wait(timeout=harness.TIMEOUT), 0)
        self.assertEqual(session.stderr(), "", "nothing on standard error in a whole session")

    def test_title_bar_maximize_and_desktop_shortcuts_leave_the_windows_working(self):
        # weston's X11 backend shows the Wayland windows in an X window. Its
        # screen is exactly as wide as the main window and less high, so the
        # window is placed in the top left corner, below weston's panel.
        desktop = harness.Desktop(self.program)
        self.addCleanup(desktop.close)
        session = self.session("x11-backend.so", x_display=desktop.display, size=(MAIN_FRAME_WIDTH, 300))
        program = session.start()
        app = session.application()
        session.wait_window(app, "push button", "Click to consult the oracle", "the main window")

        # Qt's Maximize button, 18 pixels square, 8 + 18 + 5 pixels from the
        # window's right edge, in the middle of the title bar.
        desktop.click(MAIN_FRAME_WIDTH - 40, PANEL + TITLE_BAR // 2)
        self.assert_still_drawing(session, app, "after Maximize")
        desktop.move(MAIN_FRAME_WIDTH // 2, 200)  # the keyboard follows the pointer into weston's window
        for shortcut in ("super+shift+m", "super+shift+f"):  # weston's maximize and full screen
            desktop.key(shortcut)
            self.assert_still_drawing(session, app, shortcut)

        # The About window, modal over the main window.
        main = session.wait_window(app, "push button", "Click to consult the oracle", "the main window")
        session.press_without_waiting(named(main, "menu item", "About Software"))
        about = session.wait_window(app, "push button", "OK", "the About window")
        desktop.key("super+shift+m")
        session.press(named(about, "push button", "OK"))
        self.assert_still_drawing(session, app, "after the About window")

        # A consultation, and the reading window maximized too.
        main = session.wait_window(app, "push button", "Click to consult the oracle", "the main window")
        session.press(named(main, "push button", "Click to consult the oracle"))
        reading = session.wait_window(app, "text", "The Past: characteristics", "the reading window")
        desktop.key("super+shift+m")
        self.verify_reading(reading)
        session.press(named(reading, "push button", "Back"))
        self.assert_still_drawing(session, app, "after the reading window")

        main = session.wait_window(app, "push button", "Click to consult the oracle", "the main window")
        session.press(named(main, "menu item", "Exit"))
        exit_screen = session.wait_window(app, "push button", "Exit", "the exit screen")
        session.press_without_waiting(named(exit_screen, "push button", "Exit"))
        self.assertEqual(program.wait(timeout=harness.TIMEOUT), 0)
        self.assertEqual(session.stderr(), "")

    def assert_still_drawing(self, session, app, text):
        """The main window draws a new question: a window left maximized but
        drawn at its own size has the compositor end the program at its first
        new picture, before the next request is answered."""
        main = session.wait_window(app, "push button", "Click to consult the oracle", "the main window")
        question = named(main, "text", "Your question")
        question.queryEditableText().setTextContents(text)
        wait_for(lambda: question.queryText().getText(0, -1) == text, "the question to change")
        main = session.wait_window(app, "push button", "Click to consult the oracle", "the main window")
        self.assertEqual(named(main, "text", "Your question").queryText().getText(0, -1), text)
        self.assertIsNone(session.program_process.poll(), session.stderr())


class AccessibilityBus:
    """One accessibility bus for the whole run (the screen-reader library
    keeps its first connection), its socket in a private runtime folder."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="druvelle-a11y-")
        os.chmod(self.runtime, 0o700)
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                         env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        self.launcher.terminate()
        self.launcher.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


BUS = None


def setUpModule():
    global BUS
    BUS = AccessibilityBus()


def tearDownModule():
    BUS.close()


def main():
    global CATALOGUE
    Wayland.program = os.path.abspath(sys.argv.pop(1))
    CATALOGUE = json.loads(subprocess.run([sys.argv.pop(1)], capture_output=True, check=True).stdout)
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
