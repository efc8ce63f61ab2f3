"""A whole session by keys alone: the built program on a private display,
driven by xdotool key presses and typing, never by the mouse."""

import urllib.parse

import harness
from harness import MAIN_TITLE, wait_for

# The windows share one title; their widths tell them apart.
WIDTHS = {"main": 496, "reading": 890, "about": 455, "exit": 741}
HOME_PAGE = "http://www.lumivex.example"


class Keyboard(harness.DesktopTest):
    def setUp(self):
        super().setUp()
        self.program = self.desktop.start()

    def window(self, kind):
        """Waits for the program's window of that kind and gives it the input
        focus, as a window manager does with a window that comes up (no
        window manager runs on the test display)."""
        def find():
            for window in self.desktop.windows(MAIN_TITLE, self.program.pid):
                if self.desktop.window_size(window)[0] == WIDTHS[kind]:
                    return window
            return None
        window = wait_for(find, "the %s window" % kind)
        self.desktop.xdotool("windowfocus", "--sync", window)
        return window

    def gone(self, window):
        wait_for(lambda: window not in self.desktop.windows(MAIN_TITLE, self.program.pid), "a window to close")

    def keys(self, *keys):
        for key in keys:
            self.desktop.key(key)

    def shown(self):
        return set(self.desktop.xdotool("search", "--onlyvisible", "--pid", str(self.program.pid),
                                        "--name", ".*").split())

    def menu(self, access_key, entry_key):
        """Opens a menu of the menu bar by its access key and, once it is on
        the screen, chooses an entry by its letter."""
        before = self.shown()
        modifier, letter = access_key.split("+")
        # A window that has just been given the focus may not have taken it
        # yet, and then the access key goes unheard: press it again. The
        # chord is held until the menu is on the screen, as a person holds
        # it: on a loaded machine Alt let go at once can reach the menu bar
        # after the menu has opened, and close it again.
        popup = None
        for _ in range(10):
            self.desktop.xdotool("keydown", modifier, "keydown", letter)
            try:
                popup = wait_for(lambda: self.shown() - before, "the menu", timeout=1.0)
            except AssertionError:
                pass
            finally:
                self.desktop.xdotool("keyup", letter, "keyup", modifier)
            if popup:
                break
        self.assertTrue(popup, "the menu did not open")
        self.keys(entry_key)
        wait_for(lambda: not (self.shown() & popup), "the menu to close")

    def about_and_ok(self, beneath, closing_key):
        self.menu("alt+h", "a")
        about = self.window("about")
        self.keys(closing_key)
        self.gone(about)
        return self.window(beneath)

    def ends_with_status_zero(self):
        self.assertEqual(self.program.wait(timeout=harness.TIMEOUT), 0)
        self.assertEqual(self.desktop.windows(MAIN_TITLE), [])

    def test_whole_session_by_keys(self):
        main = self.window("main")
        # Into the question box, empty it and try to consult: refused.
        self.keys("Tab", "ctrl+a", "Delete", "shift+Tab", "space")
        notice = wait_for(lambda: self.desktop.windows("Druvelle", self.program.pid), "the empty-question notice")[0]
        self.desktop.xdotool("windowfocus", "--sync", notice)
        self.keys("Return")
        wait_for(lambda: not self.desktop.windows("Druvelle", self.program.pid), "the notice to close")
        main = self.window("main")
        # The focus went back to the question box: type a question, then
        # back to the picture and consult with Enter.
        self.desktop.xdotool("type", "--delay", "20", "Will I find the way?")
        self.keys("shift+Tab", "Return")
        self.gone(main)
        reading = self.window("reading")

        # About from the reading's menu, closed with Enter; Back with Enter.
        reading = self.about_and_ok("reading", "Return")
        self.keys("Return")
        self.gone(reading)
        main = self.window("main")
        # About from the new main window, closed with Esc; then File, Exit.
        main = self.about_and_ok("main", "Escape")
        self.menu("alt+f", "x")
        self.gone(main)
        self.window("exit")

        # The referral form from the keyboard: Exit, Check1, Picture1, then the name.
        self.keys("Tab", "Tab", "Tab")
        self.desktop.xdotool("type", "--delay", "20", "Ann")
        self.keys("Tab", "Tab")  # past Refer A Friend Now to the e-mail box
        self.desktop.xdotool("type", "--delay", "20", "ann@example.org")
        self.keys("Tab")
        self.desktop.xdotool("type", "--delay", "20", "bob@example.org")
        self.keys("Tab")
        self.desktop.xdotool("type", "--delay", "20", "Bob")
        self.keys("shift+Tab", "shift+Tab", "shift+Tab", "space")  # Refer A Friend Now
        wait_for(lambda: len(self.desktop.browser_requests()) == 1, "the referral address")
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.desktop.browser_requests()[0]).query)
        self.assertEqual([query[k][0] for k in ("taf1", "taf2", "taf4", "taf5")],
                         ["Ann", "ann@example.org", "Bob", "bob@example.org"])
        # Back to the check box: Space opens the home page and leaves it unticked.
        self.keys("shift+Tab", "shift+Tab", "shift+Tab", "space")
        wait_for(lambda: len(self.desktop.browser_requests()) == 2, "the home page")
        self.assertEqual(self.desktop.browser_requests()[1], HOME_PAGE)
        # Exit by its access key.
        self.keys("alt+x")
        self.ends_with_status_zero()
        self.assertEqual(len(self.desktop.browser_requests()), 2)

    def test_exit_screen_after_back_and_about_starts_on_exit(self):
        main = self.window("main")
        self.keys("Return")  # the picture has the focus: consult
        self.gone(main)
        reading = self.window("reading")
        self.keys("space")  # Back has the focus
        self.gone(reading)
        self.window("main")
        main = self.about_and_ok("main", "Return")
        self.menu("alt+f", "x")
        self.gone(main)
        self.window("exit")
        # Enter ends the program; it never opens the browser.
        self.keys("Return")
        self.ends_with_status_zero()
        self.assertEqual(self.desktop.browser_requests(), [])


if __name__ == "__main__":
    harness.main()
