"""A consultation with the real mouse, the shared clipboard and the browser."""

import harness
from harness import MAIN_TITLE, wait_for

READING_CLIENT = (890, 546)


class Consultation(harness.DesktopTest):
    def reading_window(self):
        def find():
            for window in self.desktop.windows(MAIN_TITLE):
                if self.desktop.window_size(window)[0] == READING_CLIENT[0]:
                    return window
            return None
        return wait_for(find, "the reading window")

    def main_window(self):
        def find():
            for window in self.desktop.windows(MAIN_TITLE):
                if self.desktop.window_size(window)[0] == harness.MAIN_CLIENT[0]:
                    return window
            return None
        return wait_for(find, "the main window")

    def client_point(self, window, x, y, client_height):
        left, top, _, height = self.desktop.geometry(window)
        return left + x, top + height - client_height + y

    def test_consultation_clipboard_and_back(self):
        program = self.desktop.start()
        main = self.main_window()
        self.desktop.put_on_clipboard("text of another program")

        # The tree picture sits in the middle of the question panel.
        self.desktop.click(*self.client_point(main, 239, 185, harness.MAIN_CLIENT[1]))
        reading = self.reading_window()
        self.assertEqual(self.desktop.windows(MAIN_TITLE), [reading], "only the reading window is on screen")
        wait_for(lambda: not self.desktop.clipboard(), "the consultation to empty the clipboard")

        # The mouse passing over a characteristics box empties it again.
        self.desktop.move(*self.client_point(reading, 300, 250, READING_CLIENT[1]))
        self.desktop.put_on_clipboard("copied after the reading")
        self.desktop.move(*self.client_point(reading, 100, 450, READING_CLIENT[1]))
        self.desktop.move(*self.client_point(reading, 110, 455, READING_CLIENT[1]))
        wait_for(lambda: not self.desktop.clipboard(), "the box to empty the clipboard")

        # So is the mouse selection, which the middle button pastes: one
        # another program holds, and one made by dragging over the box.
        self.desktop.put_on_clipboard("selected in another program", selection="primary")
        self.desktop.move(*self.client_point(reading, 100, 450, READING_CLIENT[1]))
        wait_for(lambda: not self.desktop.clipboard("primary"), "the box to empty the mouse selection")
        self.desktop.move(*self.client_point(reading, 30, 445, READING_CLIENT[1]))
        self.desktop.xdotool("mousedown", "1")
        self.desktop.move(*self.client_point(reading, 200, 475, READING_CLIENT[1]))
        self.desktop.xdotool("mouseup", "1")
        wait_for(lambda: not self.desktop.clipboard("primary"), "the box to empty what the drag selected")

        # The Present's "Ruling Animal" heading opens the co-brand page.
        self.desktop.click(*self.client_point(reading, 592 + 8 + 30, 32 + 236 + 6, READING_CLIENT[1]))
        wait_for(lambda: self.desktop.browser_requests() == ["http://help.lumivex.example/co-brand.html"],
                 "the co-brand page")

        # Back gives a fresh main window and no exit screen.
        self.desktop.click(*self.client_point(reading, 832, 527, READING_CLIENT[1]))
        main = self.main_window()
        self.assertEqual(self.desktop.windows(MAIN_TITLE), [main])
        self.assertIsNone(program.poll())

        # The banner opens the home page.
        self.desktop.click(*self.client_point(main, 248, 20, harness.MAIN_CLIENT[1]))
        wait_for(lambda: self.desktop.browser_requests()[-1:] == ["http://www.lumivex.example"], "the home page")


if __name__ == "__main__":
    harness.main()
