#!/usr/bin/env python3
"""Screenshots of the Windows program's windows under Wine, on a private Xvfb
display, in a Wine prefix of its own with the fonts' stand-ins.

    tools/windows/screenshots.py <druvelle.exe> <template prefix> <output-dir>

Writes main.png, message.png (the notice a second copy shows), reading.png,
about.png and exit.png: each window with its title bar, as Wine draws it
(the window manager's own frame is switched off, so the title bars are
Wine's Windows ones)."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "windows"))
import winharness  # noqa: E402
from winharness import MAIN_TITLE, wait_for  # noqa: E402


def main():
    program, template, out = (os.path.abspath(path) for path in sys.argv[1:4])
    os.makedirs(out, exist_ok=True)
    desktop = winharness.WineDesktop(program, template, decorated=False)
    try:
        run(desktop, out)
    finally:
        desktop.close()


def run(desktop, out):
    def grab(window, name):
        desktop.grab_settled(window, os.path.join(out, name + ".png"))

    first = desktop.start()
    main = desktop.wait_kind("main")
    grab(main, "main")

    second = desktop.start()
    grab(wait_for(lambda: desktop.windows("Druvelle"), "the notice", winharness.TIMEOUT)[0], "message")
    desktop.keys("Return")
    second.wait(timeout=winharness.TIMEOUT)

    desktop.activate(main)
    desktop.keys("Return")
    reading = desktop.wait_kind("reading")
    grab(reading, "reading")

    desktop.activate(reading)
    desktop.keys("alt+h")
    time.sleep(1)
    desktop.keys("a")
    about = desktop.wait_kind("about")
    grab(about, "about")
    desktop.keys("Return")
    desktop.wait_gone(about)

    desktop.activate(reading)
    desktop.keys("alt+f")
    time.sleep(1)
    desktop.keys("x")
    grab(desktop.wait_kind("exit"), "exit")
    desktop.keys("Return")
    first.wait(timeout=winharness.TIMEOUT)
    print("\n".join(sorted(os.path.join(out, name) for name in os.listdir(out))))


if __name__ == "__main__":
    main()
