"""Runs the built program under a private Xvfb display, with its own home,
settings and runtime folders and a stub browser that records the addresses
it is asked to open. Drives it with xdotool and reads the clipboard with xclip."""

import os
import fcntl
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

MAIN_TITLE = "Druvelle v1.10"
MAIN_CLIENT = (496, 353)  # the main window's client area in pixels
TIMEOUT = 15.0
# What a sanitized build of the program prints when it finds a fault, and the
# exit status its options give it (tests/sanitizers/environment.cmake).
SANITIZER_REPORT = re.compile(r"==\d+==ERROR: \w+Sanitizer|runtime error: |SUMMARY: \w+Sanitizer")
SANITIZER_STATUS = 23


def wait_for(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.005)
    raise AssertionError("timed out waiting for " + what)


def stop(process, grace=5):
    """Ends a helper program: asks it to end, and kills it when it has not
    ended after grace seconds."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_xvfb(screen, *options):
    """Starts Xvfb on a display of its own choosing; returns the process and
    the display's name."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen, "-nolisten", "tcp", "-noreset", *options],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


class Desktop:
    """One Xvfb display and one private home for a test."""

    def __init__(self, program, screen="1280x1024x24"):
        self.program = program
        self.root = tempfile.mkdtemp(prefix="druvelle-e2e-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.root, "runtime")
        self.stubs = os.path.join(self.root, "bin")
        self.browser_log = os.path.join(self.root, "browser.log")
        for folder in (self.home, self.config, self.stubs):
            os.makedirs(folder)
        os.makedirs(self.runtime, mode=0o700)
        os.chmod(self.runtime, 0o700)
        stub = os.path.join(self.stubs, "xdg-open")
        with open(stub, "w") as script:
            script.write('#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' % self.browser_log)
        os.chmod(stub, 0o755)

        # No key repeat (-r): a test that holds a key until the program has
        # reacted, however long a loaded machine makes that, types it once.
        self.xvfb, self.display = start_xvfb(screen, "-r")
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "BROWSER"):
            self.env.pop(name, None)
        self.env.update({
            # No session bus: without this, a machine with dbus-launch
            # (dbus-x11) starts one for every program, which lives on, writes
            # into the runtime folder and adds threads. A test that wants a bus
            # starts its own and puts its address here.
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "DISPLAY": self.display,
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": self.runtime,
            "PATH": self.stubs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "en_US.UTF-8",
            "LC_ALL": "en_US.UTF-8",
            "QT_ACCESSIBILITY": "0",
        })
        self.processes = []

    def close(self):
        reports = []
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
            if process.args[0] == self.program:
                reports += self.sanitizer_reports(process)
            for stream in (process.stdin, process.stdout):
                if stream:
                    stream.close()
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.root, ignore_errors=True)
        if reports:
            raise AssertionError("sanitizer report from the program:\n" + "\n".join(reports))

    @staticmethod
    def sanitizer_reports(process):
        """What is left unread of an ended program's output, when it holds a
        sanitizer report or the program ended with the sanitizers' status."""
        output = b""
        if process.stdout and not process.stdout.closed:
            fd = process.stdout.fileno()
            os.set_blocking(fd, False)  # a detached browser stub may still hold the pipe
            try:
                while True:
                    chunk = os.read(fd, 65536)
                    if not chunk:
                        break
                    output += chunk
            except BlockingIOError:
                pass
        text = output.decode(errors="replace")
        if SANITIZER_REPORT.search(text) or process.returncode == SANITIZER_STATUS:
            return ["pid %d, status %d:\n%s" % (process.pid, process.returncode, text)]
        return []

    # The program ---------------------------------------------------------
    def start(self):
        process = subprocess.Popen([self.program], env=self.env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
        self.processes.append(process)
        return process

    def lock_file(self):
        """The program's one-copy lock in the runtime folder."""
        return os.path.join(self.runtime, os.path.basename(self.program) + ".lock")

    def lock_held(self):
        """Whether a live process holds the one-copy lock: the lock is a
        kernel lock on the file, which a probe cannot take while it is held."""
        try:
            probe = os.open(self.lock_file(), os.O_RDONLY | os.O_CLOEXEC)
        except FileNotFoundError:
            return False
        try:
            fcntl.flock(probe, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            return True
        finally:
            os.close(probe)
        return False

    def settings_file(self):
        return os.path.join(self.config, "Lumivex", os.path.basename(self.program) + ".conf")

    def browser_requests(self):
        if not os.path.exists(self.browser_log):
            return []
        with open(self.browser_log) as log:
            return [line.rstrip("\n") for line in log]

    # X ------------------------------------------------------------------
    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        return result.stdout.strip()

    def windows(self, title, pid=None):
        args = ["search", "--all", "--onlyvisible"]
        if pid is not None:
            args += ["--pid", str(pid)]
        args += ["--name", "^" + title + "$"]
        return [w for w in self.xdotool(*args).split() if w]

    def wait_window(self, title, pid=None):
        return wait_for(lambda: (self.windows(title, pid) or [None])[0], "window '%s'" % title)

    def wait_no_window(self, title, pid=None):
        wait_for(lambda: not self.windows(title, pid), "no window '%s'" % title)

    def geometry(self, window):
        """Position and size, or None when the window has gone meanwhile."""
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        if "X" not in values:
            return None
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def window_size(self, window):
        """The size, or (0, 0) for a window that has gone since it was found."""
        geometry = self.geometry(window)
        return geometry[2:] if geometry else (0, 0)

    def click_client(self, window, x, y):
        """Clicks at a point of the window's client area (below its menu bar)."""
        left, top, width, height = self.geometry(window)
        client_top = top + height - MAIN_CLIENT[1] if width == MAIN_CLIENT[0] else top
        self.click(left + x, client_top + y)

    def move(self, x, y):
        self.xdotool("mousemove", str(x), str(y))

    def click(self, x, y):
        self.move(x, y)
        self.xdotool("click", "1")

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    # Clipboard ----------------------------------------------------------
    def put_on_clipboard(self, text, selection="clipboard"):
        """Puts text on the clipboard, or on the mouse selection ("primary")."""
        # -quiet keeps xclip in the foreground, so that its pid is the owner's
        # and close() ends it; otherwise it forks and lives on unseen.
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-i", "-loops", "0"], env=self.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(owner)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_for(lambda: self.clipboard(selection) == text, f"the {selection} selection to hold the text")
        return owner

    def clipboard(self, selection="clipboard"):
        result = subprocess.run(["xclip", "-selection", selection, "-o"], env=self.env, capture_output=True,
                                timeout=TIMEOUT)
        return result.stdout.decode() if result.returncode == 0 else None

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path], env=self.env, check=False)

    def grab_settled(self, window, path):
        """Grabs one window into path, once two grabs a moment apart agree: a
        window just mapped may still show what lay beneath it."""
        previous = None
        for _ in range(50):
            time.sleep(0.3)
            subprocess.run(["import", "-display", self.display, "-window", window, path], env=self.env, check=True)
            with open(path, "rb") as image:
                current = image.read()
            if current == previous:
                return
            previous = current
        raise AssertionError("the window %s kept changing" % os.path.basename(path))


class DesktopTest(unittest.TestCase):
    program = None

    def setUp(self):
        self.desktop = Desktop(self.program)

    def tearDown(self):
        self.desktop.close()


def main():
    DesktopTest.program = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
