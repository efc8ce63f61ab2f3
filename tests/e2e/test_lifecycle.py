"""Start-up, the update reminder, one copy per user and the end of the program."""

import datetime
import os
import re
import signal
import subprocess
import time

import harness
from harness import MAIN_TITLE, wait_for

SHIFT = 7  # the stored setting's character shift
KEY = "".join(chr(ord(c) + SHIFT) for c in "Duration")
EXIT_CLIENT = (741, 315)


def encode(text):
    return "".join(chr(ord(c) + SHIFT) for c in text)


def us_date(day):
    return "%d/%d/%d" % (day.month, day.day, day.year)


class Lifecycle(harness.DesktopTest):
    def stored_date(self):
        """The decoded date text of the settings file, or None."""
        path = self.desktop.settings_file()
        if not os.path.exists(path):
            return None
        with open(path, encoding="latin-1") as settings:
            for line in settings:
                name, _, value = line.rstrip("\n").partition("=")
                name = re.sub(r"%([0-9A-Fa-f]{2})", lambda m: chr(int(m.group(1), 16)), name)
                if name == KEY:
                    value = value.strip('"')
                    return "".join(chr(ord(c) - SHIFT) for c in value)
        return None

    def store_date(self, text):
        os.makedirs(os.path.dirname(self.desktop.settings_file()), exist_ok=True)
        escaped_key = "".join(c if c.isalnum() else "%%%02X" % ord(c) for c in KEY)
        with open(self.desktop.settings_file(), "w", encoding="latin-1") as settings:
            settings.write('[Settings]\n%s="%s"\n' % (escaped_key, encode(text)))

    def exit_screen(self, pid):
        def find():
            for window in self.desktop.windows(MAIN_TITLE, pid):
                if self.desktop.window_size(window) == EXIT_CLIENT:
                    return window
            return None
        return wait_for(find, "the exit screen")

    def test_first_start_stores_today_silently(self):
        program = self.desktop.start()
        self.desktop.wait_window(MAIN_TITLE, program.pid)
        wait_for(lambda: self.stored_date(), "the stored date")
        self.assertEqual(self.stored_date(), datetime.date.today().isoformat())
        self.assertEqual(self.desktop.windows("Druvelle", program.pid), [])

    def test_reminder_after_fifteen_days_opens_the_download_page(self):
        # Stored in the locale's form, as earlier versions wrote it.
        self.store_date(us_date(datetime.date.today() - datetime.timedelta(days=15)))
        program = self.desktop.start()
        question = self.desktop.wait_window("Druvelle", program.pid)
        self.assertEqual(self.desktop.windows(MAIN_TITLE, program.pid), [], "asked before any window shows")
        self.desktop.key("Return")  # Yes is the default button
        self.desktop.wait_window(MAIN_TITLE, program.pid)
        wait_for(lambda: self.desktop.browser_requests() ==
                 ["http://www.lumivex.example/druvelle/download-druvelle.html"], "the download page")
        self.assertEqual(self.stored_date(), datetime.date.today().isoformat())
        self.assertNotIn(question, self.desktop.windows("Druvelle", program.pid))

    def test_closing_the_main_window_leaves_the_exit_screen_and_exit_ends(self):
        program = self.desktop.start()
        main = self.desktop.wait_window(MAIN_TITLE, program.pid)
        left, top, _, _ = self.desktop.geometry(main)
        # File, Exit from the menu bar.
        self.desktop.click(left + 12, top + 10)
        self.desktop.key("x")
        screen = self.exit_screen(program.pid)
        self.assertEqual(self.desktop.windows(MAIN_TITLE, program.pid), [screen])
        self.assertIsNone(program.poll())
        # Its Exit button ends the program with status 0.
        left, top, _, _ = self.desktop.geometry(screen)
        self.desktop.click(left + 400 + 41, top + 184 + 12)
        self.assertEqual(program.wait(timeout=harness.TIMEOUT), 0)
        self.assertFalse(self.desktop.lock_held(), "the one-copy lock is released")

    def xprop(self, window, *names):
        return subprocess.run(["xprop", "-id", window, *names], env=self.desktop.env, capture_output=True,
                              text=True, timeout=harness.TIMEOUT).stdout

    def test_window_manager_hints(self):
        program = self.desktop.start()
        main = self.desktop.wait_window(MAIN_TITLE, program.pid)
        hints = self.xprop(main, "WM_NORMAL_HINTS")
        minimum = re.search(r"minimum size: (\d+) by (\d+)", hints).groups()
        maximum = re.search(r"maximum size: (\d+) by (\d+)", hints).groups()
        self.assertEqual(minimum, maximum, "a fixed-size window")
        self.assertEqual(int(minimum[0]), harness.MAIN_CLIENT[0])
        # Motif hints: functions without minimize (8) and maximize (16).
        motif = [int(v, 0) for v in self.xprop(main, "_MOTIF_WM_HINTS").split("=")[1].split(",")]
        self.assertEqual(motif[1] & (8 | 16), 0)
        self.assertIn("druvelle", self.xprop(main, "WM_CLASS").lower())

        left, top, _, _ = self.desktop.geometry(main)
        self.desktop.click(left + 12, top + 10)
        self.desktop.key("x")
        screen = self.exit_screen(program.pid)
        self.assertIn("_NET_WM_STATE_ABOVE", self.xprop(screen, "_NET_WM_STATE"))

    def test_second_copy_reports_and_ends(self):
        first = self.desktop.start()
        first_window = self.desktop.wait_window(MAIN_TITLE, first.pid)
        written = self.stored_date()
        os.remove(self.desktop.settings_file())

        second = self.desktop.start()
        self.desktop.wait_window("Druvelle", second.pid)
        self.assertEqual(self.desktop.windows(MAIN_TITLE, second.pid), [])
        self.desktop.key("Return")
        self.assertEqual(second.wait(timeout=harness.TIMEOUT), 0)
        self.assertFalse(os.path.exists(self.desktop.settings_file()), "the second copy stored nothing")
        self.assertIsNotNone(written)
        self.assertIsNone(first.poll())
        self.assertEqual(self.desktop.windows(MAIN_TITLE, first.pid), [first_window])

    def test_a_killed_copy_does_not_block_the_next_start(self):
        first = self.desktop.start()
        self.desktop.wait_window(MAIN_TITLE, first.pid)
        first.send_signal(signal.SIGKILL)
        first.wait()
        second = self.desktop.start()
        self.desktop.wait_window(MAIN_TITLE, second.pid)
        self.assertEqual(self.desktop.windows("Druvelle", second.pid), [])

    def test_copies_started_together_leave_one_running(self):
        copies = [self.desktop.start() for _ in range(5)]
        # Every copy but one reports and waits for its OK; the one left shows its window.
        wait_for(lambda: sum(1 for p in copies if self.desktop.windows("Druvelle", p.pid)) == 4,
                 "four notices")
        wait_for(lambda: [p for p in copies if self.desktop.windows(MAIN_TITLE, p.pid)], "the first copy's window")
        owners = [p for p in copies if self.desktop.windows(MAIN_TITLE, p.pid)]
        self.assertEqual(len(owners), 1)

    def test_a_display_that_cannot_be_opened_is_named(self):
        absent = next(":%d" % n for n in range(90, 400)
                      if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n))
        x_line = 'druvelle: could not open the X display "%s" named by DISPLAY.' % absent
        wayland_line = 'druvelle: could not open the Wayland display "no-such-display" named by WAYLAND_DISPLAY.'
        cases = [
            ({"DISPLAY": absent}, [x_line]),
            ({"DISPLAY": absent, "QT_QPA_PLATFORM": "wayland;xcb", "WAYLAND_DISPLAY": "no-such-display"},
             [wayland_line, x_line]),
            ({"DISPLAY": ""}, ["druvelle: no display found (DISPLAY is not set)."]),
        ]
        for variables, lines in cases:
            with self.subTest(**variables):
                env = dict(self.desktop.env, **variables)
                result = subprocess.run([self.desktop.program], env=env, capture_output=True, text=True,
                                        timeout=harness.TIMEOUT)
                self.assertEqual(result.returncode, 1, result.stderr)
                told = result.stderr.splitlines()
                self.assertEqual(told[:len(lines)], lines)
                self.assertIn("  xvfb-run -a druvelle", told)
                # Nothing of Qt's own account, which blames the installation.
                self.assertNotIn("Reinstalling", result.stderr)
                self.assertNotIn("qt.qpa", result.stderr)

    def test_a_display_reached_after_another_failed_still_shows_the_program(self):
        self.desktop.env.update({"QT_QPA_PLATFORM": "wayland;xcb", "WAYLAND_DISPLAY": "no-such-display"})
        program = self.desktop.start()
        self.desktop.wait_window(MAIN_TITLE, program.pid)
        program.kill()
        output, _ = program.communicate(timeout=harness.TIMEOUT)
        # What Qt said about the display it could not reach is still told.
        self.assertIn("Failed to create wl_display", output)


if __name__ == "__main__":
    harness.main()
