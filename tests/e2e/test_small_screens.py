"""Every window on small screens (800 x 600 and 1024 x 768): wholly on the
screen where it fits, and with its top left corner (menu bar and title) on
the screen where it is larger."""

import harness
from harness import MAIN_CLIENT, MAIN_TITLE, wait_for

READING_CLIENT = (890, 546)
ABOUT_CLIENT = (455, 258)
EXIT_CLIENT = (741, 315)
NOTICE_TITLE = "Druvelle"


class SmallScreens(harness.DesktopTest):
    screen = None

    def setUp(self):
        self.desktop = harness.Desktop(self.program, screen="%dx%dx24" % self.screen)

    def window_sized(self, width, pid, title=MAIN_TITLE):
        def find():
            for window in self.desktop.windows(title, pid):
                try:
                    if self.desktop.window_size(window)[0] == width:
                        return window
                except KeyError:
                    pass  # gone between the search and the question
            return None
        return wait_for(find, "a window %d pixels wide" % width)

    def assert_placed(self, window, what):
        """Wholly on the screen along each side it fits; else from the
        screen's left or top edge."""
        x, y, width, height = self.desktop.geometry(window)
        for start, length, screen, axis in ((x, width, self.screen[0], "x"), (y, height, self.screen[1], "y")):
            where = "%s: %s = %d, size %d, screen %d" % (what, axis, start, length, screen)
            if length <= screen:
                self.assertTrue(0 <= start and start + length <= screen, where)
            else:
                self.assertEqual(start, 0, where)
        return x, y, width, height

    def click_client(self, window, x, y, client_height):
        left, top, _, height = self.desktop.geometry(window)
        self.desktop.click(left + x, top + height - client_height + y)

    def open_menu(self, window, x):
        """Clicks a menu of the window's menu bar, x pixels from its left."""
        left, top, _, _ = self.desktop.geometry(window)
        self.desktop.click(left + x, top + 10)

    def test_every_window_on_the_screen(self):
        program = self.desktop.start()
        pid = program.pid
        main = self.window_sized(MAIN_CLIENT[0], pid)
        self.assert_placed(main, "main window")

        # The notice of an empty question.
        self.click_client(main, 100, 80, MAIN_CLIENT[1])  # the question box selects all
        self.desktop.key("Delete")
        self.click_client(main, 239, 185, MAIN_CLIENT[1])  # the picture
        notice = wait_for(lambda: (self.desktop.windows(NOTICE_TITLE, pid) or [None])[0], "the notice")
        self.assert_placed(notice, "notice")
        self.desktop.key("Return")
        self.desktop.wait_no_window(NOTICE_TITLE, pid)
        self.desktop.key("q")

        # The About window over the main window.
        self.open_menu(main, 45)  # Help
        self.desktop.key("a")  # About Software
        about = self.window_sized(ABOUT_CLIENT[0], pid)
        self.assert_placed(about, "About window")
        self.desktop.key("Escape")
        wait_for(lambda: len(self.desktop.windows(MAIN_TITLE, pid)) == 1, "the About window to close")

        # The reading window, larger than 800 x 600 across.
        self.click_client(main, 239, 185, MAIN_CLIENT[1])
        reading = self.window_sized(READING_CLIENT[0], pid)
        self.assert_placed(reading, "reading window")
        # File, Back is within reach, also where the Back button is not.
        self.open_menu(reading, 12)
        self.desktop.key("Down")
        self.desktop.key("Return")
        main = self.window_sized(MAIN_CLIENT[0], pid)
        self.assert_placed(main, "main window after Back")

        # The exit screen, and its Exit button ends the program.
        self.open_menu(main, 12)  # File
        self.desktop.key("x")
        screen = self.window_sized(EXIT_CLIENT[0], pid)
        x, y, _, _ = self.assert_placed(screen, "exit screen")
        self.desktop.click(x + 400 + 41, y + 184 + 12)
        self.assertEqual(program.wait(timeout=harness.TIMEOUT), 0)


class Screen800x600(SmallScreens):
    screen = (800, 600)


class Screen1024x768(SmallScreens):
    screen = (1024, 768)


del SmallScreens

if __name__ == "__main__":
    harness.main()
