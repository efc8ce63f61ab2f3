#!/usr/bin/env python3
"""Screenshots of every window at one scale factor, on a private Xvfb display.

    tools/screenshots.py <program> <scale> <output-dir>

Writes main.png, message.png (the notice a second copy shows), reading.png,
about.png and exit.png: each window alone, as the X server holds it. Used for
the pictures in docs/ and for looking at the layout at 125 %, 150 % and 200 %."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402
from harness import MAIN_TITLE, wait_for  # noqa: E402


def main():
    program, scale, out = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    os.makedirs(out, exist_ok=True)
    desktop = harness.Desktop(program, screen="2800x1800x24")
    desktop.env["QT_SCALE_FACTOR"] = sys.argv[2]
    try:
        run(desktop, scale, out)
    finally:
        desktop.close()


def run(desktop, scale, out):
    def grab(window, name):
        desktop.grab_settled(window, os.path.join(out, name + ".png"))

    def new_window(before):
        return wait_for(lambda: [w for w in desktop.windows(MAIN_TITLE) + desktop.windows("Druvelle")
                                 if w not in before], "a new window")[0]

    def at(window, x, y, client_height=None):
        """A point of the window in layout pixels, from its top left or its client area's."""
        left, top, _, height = desktop.geometry(window)
        top = top + height - round(client_height * scale) if client_height else top
        return int(left + x * scale), int(top + y * scale)

    program = desktop.start()
    main = desktop.wait_window(MAIN_TITLE, program.pid)
    grab(main, "main")

    # An empty question: the notice.
    # A message box: the one a second copy shows before it ends.
    second = desktop.start()
    grab(desktop.wait_window("Druvelle", second.pid), "message")
    second.kill()
    second.wait()

    desktop.click(*at(main, 239, 185, harness.MAIN_CLIENT[1]))
    reading = wait_for(lambda: [w for w in desktop.windows(MAIN_TITLE) if w != main], "the reading window")[0]
    grab(reading, "reading")

    desktop.click(*at(reading, 50, 10))  # Help
    desktop.key("a")
    about = new_window([reading])
    grab(about, "about")
    desktop.key("Return")
    wait_for(lambda: about not in desktop.windows(MAIN_TITLE), "About to close")

    desktop.click(*at(reading, 12, 10))  # File
    desktop.key("x")
    screen = wait_for(lambda: [w for w in desktop.windows(MAIN_TITLE) if w != reading], "the exit screen")[0]
    grab(screen, "exit")


if __name__ == "__main__":
    main()
