"""The Windows program under Wine on a private Xvfb display with openbox, in
a Wine prefix of its own: the Linux end-to-end harness (tests/e2e/harness.py)
with Wine in between. Wine needs a window manager: without one, every hide of
a top-level window takes it two seconds.

    test_X.py <druvelle.exe or the setup .exe> <template prefix>
"""

import os
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import harness  # noqa: E402
import wine  # noqa: E402
from harness import MAIN_TITLE, wait_for  # noqa: E402, F401

# Wine starts slower than the program does natively: a first window takes a
# few seconds in a fresh prefix.
TIMEOUT = 60.0
harness.TIMEOUT = 30.0
# The windows share one title; their client widths tell them apart.
WIDTHS = {496: "main", 890: "reading", 455: "about", 741: "exit"}

# The program's stored setting: its key and value shifted by seven
# characters, under the program file's name.
SHIFT = 7
SETTINGS_KEY = r"HKCU\Software\Lumivex\druvelle\Settings"
DATE_VALUE = "".join(chr(ord(c) + SHIFT) for c in "Duration")


def decode(text):
    return "".join(chr(ord(c) - SHIFT) for c in text)


class WineDesktop(harness.Desktop):
    """An Xvfb display with openbox, and a Wine prefix."""

    def __init__(self, program, template, decorated=True):
        super().__init__(program)
        self.decorated = decorated
        try:
            self.manager = wine.start_openbox(self.env, TIMEOUT)
        except BaseException:
            super().close()
            raise
        try:
            self.prefix = wine.Prefix(template, display=self.display, base=self.env)
            if not decorated:
                # Wine draws the title bars and borders itself, as Windows
                # does, instead of asking the window manager for its frame.
                self.prefix.run("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Decorated", "/d", "N",
                                "/f", timeout=60)
        except BaseException:
            harness.stop(self.manager)
            super().close()
            raise

    def start(self, program=None, *args):
        process = self.prefix.start(program or self.program, *args, text=True)
        self.processes.append(process)
        return process

    def close(self):
        try:
            self.prefix.close()
        finally:
            harness.stop(self.manager)
            super().close()

    # Windows ----------------------------------------------------------------
    def program_windows(self):
        """The program's windows on the screen, by kind (main, reading,
        about, exit): its windows are the ones with its title."""
        found = {}
        for window in self.windows(MAIN_TITLE):
            width = self.window_size(window)[0]
            # Undecorated, the X window holds Wine's borders too.
            kinds = [kind for client, kind in WIDTHS.items()
                     if width == client or (not self.decorated and 0 < width - client <= 20)]
            if kinds:
                found.setdefault(kinds[0], []).append(window)
        return found

    def wait_kind(self, kind, timeout=TIMEOUT):
        window = wait_for(lambda: (self.program_windows().get(kind) or [None])[0], "the %s window" % kind,
                          timeout)
        return window

    def wait_gone(self, window, timeout=TIMEOUT):
        wait_for(lambda: window not in self.windows(MAIN_TITLE), "a window to close", timeout)

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", window)

    def keys(self, *keys):
        for key in keys:
            self.key(key)

    def stored_date(self):
        """The decoded date the program stored in Wine's registry, or None."""
        value = self.prefix.reg_query(SETTINGS_KEY, DATE_VALUE)
        return decode(value) if value is not None else None


class WineTest(unittest.TestCase):
    program = None
    template = None

    def setUp(self):
        self.desktop = WineDesktop(self.program, self.template)

    def tearDown(self):
        self.desktop.close()

    def wait_exit(self, process, timeout=TIMEOUT):
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end within %d s; its windows: %s"
                      % (timeout, self.desktop.program_windows()))
        return process.returncode


def main():
    WineTest.program = os.path.abspath(sys.argv.pop(1))
    WineTest.template = os.path.abspath(sys.argv.pop(1))
    started = time.monotonic()
    try:
        unittest.main(verbosity=2)
    finally:
        print("%.1f s" % (time.monotonic() - started), file=sys.stderr)


def child_of(pid):
    """The one child of a process: the Wine process that timeout runs."""
    with open("/proc/%d/task/%d/children" % (pid, pid)) as children:
        return int(children.read().split()[0])
