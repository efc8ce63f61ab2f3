"""The Windows program under Wine: a whole session by keys, its stored
setting in the registry, and one copy at a time."""

import datetime
import os
import pwd
import signal

import winharness
from winharness import MAIN_TITLE, TIMEOUT, wait_for


class Session(winharness.WineTest):
    def menu(self, access_key, entry_key):
        """Opens a menu of the menu bar by its access key and chooses an
        entry by its letter once the menu is on the screen."""
        before = set(self.desktop.xdotool("search", "--onlyvisible", "--name", ".*").split())
        for _ in range(10):
            self.desktop.keys(access_key)
            try:
                wait_for(lambda: set(self.desktop.xdotool("search", "--onlyvisible", "--name", ".*").split())
                         - before, "the menu", timeout=1.0)
                break
            except AssertionError:
                pass
        else:
            self.fail("the menu did not open")
        self.desktop.keys(entry_key)

    def test_session_by_keys_ends_with_status_zero(self):
        program = self.desktop.start()
        main = self.desktop.wait_kind("main")
        # The first start stores today's date, silently.
        wait_for(lambda: self.desktop.stored_date(), "the stored date in the registry", TIMEOUT)
        self.assertEqual(self.desktop.stored_date(), datetime.date.today().isoformat())
        self.assertEqual(self.desktop.windows("Druvelle"), [], "a message box at the first start")

        # The picture has the focus: Enter consults.
        self.desktop.activate(main)
        self.desktop.keys("Return")
        self.desktop.wait_gone(main)
        reading = self.desktop.wait_kind("reading")
        # About from the reading's menu, closed with Enter; Back with Enter.
        self.desktop.activate(reading)
        self.menu("alt+h", "a")
        about = self.desktop.wait_kind("about")
        self.desktop.keys("Return")
        self.desktop.wait_gone(about)
        self.desktop.activate(reading)
        self.desktop.keys("Return")
        self.desktop.wait_gone(reading)
        main = self.desktop.wait_kind("main")
        # File, Exit: the exit screen, which Enter closes, ending the program.
        self.desktop.activate(main)
        self.menu("alt+f", "x")
        self.desktop.wait_gone(main)
        exit_screen = self.desktop.wait_kind("exit")
        self.desktop.activate(exit_screen)
        self.desktop.keys("Return")
        self.assertEqual(self.wait_exit(program), 0, program.stdout.read() if program.stdout else "")
        self.assertEqual(self.desktop.windows(MAIN_TITLE), [])
        # The Windows browser hand-off was never asked for.
        self.assertEqual(self.desktop.browser_requests(), [])

    def test_end_of_the_session_ends_it(self):
        program = self.desktop.start()
        self.desktop.wait_kind("main")
        # Wine names the Windows user after the Linux one.
        lock = self.desktop.prefix.drive_c("users", pwd.getpwuid(os.getuid()).pw_name, "AppData", "Local",
                                          "druvelle.lock")
        self.assertTrue(os.path.exists(lock), "no lock in the local application data")
        # Wine's end of the session: every window is asked, then told.
        status, output = self.desktop.prefix.run("wineboot", "--end-session", timeout=120)
        self.assertEqual(status, 0, output)
        self.assertEqual(self.wait_exit(program), 0)
        self.assertFalse(os.path.exists(lock), "the lock file is left")

    def test_second_copy_refused_until_the_first_is_killed(self):
        first = self.desktop.start()
        self.desktop.wait_kind("main")
        second = self.desktop.start()
        notice = wait_for(lambda: self.desktop.windows("Druvelle"), "the already-running notice", TIMEOUT)[0]
        self.desktop.activate(notice)
        self.desktop.keys("Return")
        self.assertEqual(self.wait_exit(second), 0)
        # The first copy's main window stays, alone.
        wait_for(lambda: len(self.desktop.program_windows().get("main", [])) == 1,
                 "one main window (seen: %s)" % self.desktop.program_windows(), TIMEOUT)
        self.assertIsNone(first.poll())

        # Killed with no chance to clean up: the next start is not refused.
        os.kill(winharness.child_of(first.pid), signal.SIGKILL)
        self.assertNotEqual(self.wait_exit(first), 0)
        wait_for(lambda: not self.desktop.program_windows(), "the killed copy's window to go", TIMEOUT)
        third = self.desktop.start()
        self.desktop.wait_kind("main")
        self.assertEqual(self.desktop.windows("Druvelle"), [], "a start after a killed copy was refused")
        self.assertIsNone(third.poll())


if __name__ == "__main__":
    winharness.main()
