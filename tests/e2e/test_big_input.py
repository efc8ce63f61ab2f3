"""Huge pastes, a double click on the picture, and the exit screen kept off
the screen while the program switches between its two main windows."""

import os
import re
import subprocess
from urllib.parse import parse_qsl, urlsplit

import harness
from harness import MAIN_TITLE, wait_for

READING_CLIENT = (890, 546)
EXIT_CLIENT = (741, 315)
MEGABYTE = 1024 * 1024
# A window that still answers does so at once; one stalled by a paste did not
# answer for minutes. The margin is for a loaded machine, not a measurement.
ANSWER = 5.0


class BigInput(harness.DesktopTest):
    def size_of(self, window):
        try:
            return self.desktop.window_size(window)
        except KeyError:
            return None  # gone between the search and the question

    def window_of_width(self, width, pid):
        def find():
            for window in self.desktop.windows(MAIN_TITLE, pid):
                if (self.size_of(window) or (0, 0))[0] == width:
                    return window
            return None
        return find

    def exit_screen(self, pid):
        return wait_for(lambda: [w for w in self.desktop.windows(MAIN_TITLE, pid) if self.size_of(w) == EXIT_CLIENT],
                        "the exit screen")[0]

    def client_point(self, window, x, y, client_height):
        left, top, _, height = self.desktop.geometry(window)
        return left + x, top + height - client_height + y

    def paste_into(self, point, text):
        owner = self.desktop.put_on_clipboard(text)
        self.desktop.click(*point)
        self.desktop.key("ctrl+v")
        return owner

    def test_huge_paste_into_the_question_leaves_the_window_answering(self):
        for name, text in (("one unbroken line", "x" * (10 * MEGABYTE)),
                           ("words", "word " * (2 * MEGABYTE))):
            with self.subTest(name):
                program = self.desktop.start()
                main = wait_for(self.window_of_width(harness.MAIN_CLIENT[0], program.pid), "the main window")
                owner = self.paste_into(self.client_point(main, 250, 40, harness.MAIN_CLIENT[1]), text)
                # A click on the picture consults at once.
                self.desktop.click(*self.client_point(main, 239, 185, harness.MAIN_CLIENT[1]))
                wait_for(self.window_of_width(READING_CLIENT[0], program.pid), "the reading window", ANSWER)
                self.assertIsNone(program.poll())
                owner.kill()
                program.kill()
                program.wait()

    def test_huge_pastes_into_the_referral_form_keep_the_address_short(self):
        program = self.desktop.start()
        main = wait_for(self.window_of_width(harness.MAIN_CLIENT[0], program.pid), "the main window")
        left, top, _, _ = self.desktop.geometry(main)
        self.desktop.click(left + 12, top + 10)  # File, Exit
        self.desktop.key("x")
        screen = self.exit_screen(program.pid)
        left, top, _, _ = self.desktop.geometry(screen)
        # A first click on a blank spot makes it the active window, so that the
        # clicks into the boxes are moves between its controls.
        self.desktop.click(left + 300, top + 200)
        euros = "\u20ac" * MEGABYTE  # nine bytes each once percent-encoded
        fields = {(126, 249): euros, (360, 249): "@." + euros, (126, 273): euros, (360, 273): ".@" + euros}
        # Each paste's owner lives on until the end (the desktop ends it): the
        # program may still be reading the text when the next owner takes over.
        for (x, y), text in fields.items():
            self.paste_into((left + x, top + y), text)
        self.desktop.click(left + 248, top + 297)  # Refer A Friend Now
        address = wait_for(self.desktop.browser_requests, "the referral address", ANSWER)[0]
        self.assertLess(len(address.encode()), 8192)
        values = dict(parse_qsl(urlsplit(address).query, keep_blank_values=True))
        self.assertEqual(sorted(values), ["taf%d" % i for i in range(1, 7)])
        self.assertEqual(values["taf1"], euros[:100])
        self.assertEqual(values["taf2"], ("@." + euros)[:254])
        # And Exit still answers.
        self.desktop.click(left + 441, top + 196)
        self.assertEqual(program.wait(timeout=ANSWER), 0)

    def test_double_click_on_the_picture_consults_once(self):
        # From outside only the windows can be seen; the widget test counts
        # the draws.
        program = self.desktop.start()
        main = wait_for(self.window_of_width(harness.MAIN_CLIENT[0], program.pid), "the main window")
        self.desktop.move(*self.client_point(main, 239, 185, harness.MAIN_CLIENT[1]))
        self.desktop.xdotool("click", "--repeat", "2", "--delay", "1", "1")
        reading = wait_for(self.window_of_width(READING_CLIENT[0], program.pid), "the reading window")
        # The program has handled both clicks once it answers the next request.
        self.desktop.click(*self.client_point(reading, 832, 527, READING_CLIENT[1]))  # Back
        main = wait_for(self.window_of_width(harness.MAIN_CLIENT[0], program.pid), "the main window again")
        self.assertEqual(self.desktop.windows(MAIN_TITLE, program.pid), [main],
                         "one main window, no second reading window, no exit screen")
        self.assertIsNone(program.poll())

    def test_switches_never_map_the_exit_screen(self):
        # Every window mapped on the display, as the X server reports it.
        log_path = os.path.join(self.desktop.root, "xev.log")
        log = open(log_path, "w")
        xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], env=self.desktop.env,
                               stdout=log, stderr=subprocess.DEVNULL)
        self.desktop.processes.append(xev)
        self.addCleanup(log.close)

        def mapped():
            with open(log_path) as events:
                text = events.read()
            return [int(w, 16) for w in re.findall(r"MapNotify event[^\n]*\n\s*event 0x[0-9a-f]+, window (0x[0-9a-f]+)",
                                                   text)]

        program = self.desktop.start()
        main = wait_for(self.window_of_width(harness.MAIN_CLIENT[0], program.pid), "the main window")
        wait_for(lambda: int(main) in mapped(), "xev to see the main window mapped")
        for _ in range(4):
            self.desktop.click(*self.client_point(main, 239, 185, harness.MAIN_CLIENT[1]))
            reading = wait_for(self.window_of_width(READING_CLIENT[0], program.pid), "the reading window")
            wait_for(lambda: int(reading) in mapped(), "the reading window's map")
            self.desktop.click(*self.client_point(reading, 832, 527, READING_CLIENT[1]))
            main = wait_for(self.window_of_width(harness.MAIN_CLIENT[0], program.pid), "the main window")
            wait_for(lambda: int(main) in mapped(), "the main window's map")
        self.assertEqual(len(mapped()), 1 + 4 * 2, "only the main and reading windows were mapped")
        # Closing the main window shows it: its one map.
        left, top, _, _ = self.desktop.geometry(main)
        self.desktop.click(left + 12, top + 10)
        self.desktop.key("x")
        screen = self.exit_screen(program.pid)
        wait_for(lambda: int(screen) in mapped(), "the exit screen's map")
        self.assertEqual(mapped().count(int(screen)), 1)


if __name__ == "__main__":
    harness.main()
