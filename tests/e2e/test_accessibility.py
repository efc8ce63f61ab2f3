"""What a screen reader sees over AT-SPI: it can start a consultation and
read the whole reading. Runs inside its own D-Bus session (dbus-run-session)
with Debian's python3 and pyatspi."""

import os
import subprocess
import time

import harness
from harness import MAIN_TITLE, wait_for

import pyatspi


def find_all(node, predicate, found=None, depth=0):
    found = [] if found is None else found
    if node is None or depth > 12:
        return found
    if predicate(node):
        found.append(node)
    for child in node:
        find_all(child, predicate, found, depth + 1)
    return found


class ScreenReader(harness.DesktopTest):
    def setUp(self):
        super().setUp()
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.desktop.env["DBUS_SESSION_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"]
        self.desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.desktop.env.pop("QT_ACCESSIBILITY", None)

    def tearDown(self):
        super().tearDown()
        self.bus.terminate()
        self.bus.wait()

    def application(self):
        def find():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Druvelle":
                    return app
            return None
        return wait_for(find, "the program on the accessibility bus")

    def windows(self, app):
        return [w for w in app if w is not None and w.getRoleName() == "frame" and w.name == MAIN_TITLE
                and w.getState().contains(pyatspi.STATE_SHOWING)]

    def test_consult_and_read_a_reading(self):
        program = self.desktop.start()
        self.desktop.wait_window(MAIN_TITLE, program.pid)
        app = self.application()
        main = wait_for(lambda: self.windows(app), "the main window")[0]

        question = find_all(main, lambda n: n.getRoleName() == "text")
        self.assertEqual([n.name for n in question], ["Your question"])
        picture = wait_for(lambda: find_all(main, lambda n: n.name == "Click to consult the oracle"), "the picture")[0]
        self.assertEqual(picture.getRoleName(), "push button")
        action = picture.queryAction()
        self.assertEqual(action.getName(0), "Press")
        action.doAction(0)

        def reading_window():
            for window in self.windows(app):
                if find_all(window, lambda n: n.name == "The Past"):
                    return window
            return None
        reading = wait_for(reading_window, "the reading window")
        labels = [n.name for n in find_all(reading, lambda n: n.getRoleName() == "label")]
        for heading in ("Keywords", "Ruling Planet", "Ruling Animal", "Ogham Term", "Lucky Color", "Lucky Month",
                        "Lucky Letter", "Lucky Gemstone", "Lucky Flower", "Characteristics"):
            self.assertEqual(labels.count(heading), 3, heading)
        trees = [n.name for n in find_all(reading, lambda n: n.getRoleName() == "image")]
        self.assertEqual(len(trees), 3)
        for tree in trees:
            self.assertTrue(tree.startswith("The "), tree)
            self.assertIn(tree, [label.strip() for label in labels])
        texts = find_all(reading, lambda n: n.getRoleName() == "text")
        self.assertEqual(sorted(n.name for n in texts),
                         ["The Future: characteristics", "The Past: characteristics",
                          "The Present: characteristics"])
        for text in texts:
            body = text.queryText()
            self.assertGreater(body.characterCount, 800)
            self.assertNotIn("\n", body.getText(0, -1))
        self.assertIsNone(program.poll())


if __name__ == "__main__":
    harness.main()
