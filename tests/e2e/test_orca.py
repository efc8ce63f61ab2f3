"""What the Orca screen reader says: a whole session by keys alone, with Orca
running, checked against the lines Orca's debug log says it speaks
("SPEECH OUTPUT: '...'"). Start, consult, flat review of the reading (every
value heard with its heading), Back, About, File > Exit, Tab through the
exit screen (every field named), flat review of it, Enter ends the program.

Runs inside its own D-Bus session (dbus-run-session) with a private home and
XDG folders, an accessibility bus of its own, openbox, and speech-dispatcher
on its dummy output; a screen reader the developer runs is left alone.
Every step waits on a line of the log.

    test_orca.py PROGRAM CATALOGUE_JSON"""

import codecs
import json
import os
import re
import subprocess
import sys
import threading
import time
import tty

import harness
from harness import wait_for

CATALOGUE = None
HEADINGS = ("Keywords", "Ruling Planet", "Ruling Animal", "Ogham Term", "Lucky Color", "Lucky Month",
            "Lucky Letter", "Lucky Gemstone", "Lucky Flower")
# Orca answers a key in well under a second; a loaded machine may take longer.
SPEECH_TIMEOUT = 20.0
# A spoken text, and after it a blank when it is the echo of a key.
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)'( ?)[\[{]", re.DOTALL)


class SpeechLog:
    """The lines Orca speaks, read from its debug log as Orca writes it.

    Orca writes its log through a buffer that it never flushes: a line it
    has spoken can wait there until thousands of characters more follow.
    Written to a terminal, the same log goes out line by line, so Orca is
    given a pseudo-terminal for a log file, and a thread reads it."""

    def __init__(self, copy_path):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.path = os.ttyname(self.slave)
        self.copy = open(copy_path, "wb")
        self.lock = threading.Lock()
        self.lines = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        unread = ""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                break
            if not chunk:
                break
            self.copy.write(chunk)
            unread += decoder.decode(chunk)
            spoken = []
            # A spoken text may hold line breaks: it ends at its closing quote.
            last_end = 0
            for found in SPOKEN.finditer(unread):
                if not found.group(2):  # not the echo of a key
                    spoken.append(found.group(1))
                last_end = found.end()
            unread = unread[last_end:]
            opening = unread.rfind(" - SPEECH OUTPUT: '")
            unread = unread[opening:] if opening >= 0 else unread[-64:]
            with self.lock:
                self.lines.extend(spoken)

    def close(self):
        os.close(self.slave)
        os.close(self.master)
        self.reader.join(timeout=5)
        self.copy.close()

    def read(self):
        with self.lock:
            return list(self.lines)

    def mark(self):
        return len(self.read())

    def wait(self, pattern, since=0, timeout=SPEECH_TIMEOUT):
        """The first line spoken since the mark that matches the pattern."""
        expression = re.compile(pattern)

        def spoken():
            for line in self.read()[since:]:
                if expression.search(line):
                    return line
            return None
        try:
            return wait_for(spoken, "Orca to say %r" % pattern, timeout)
        except AssertionError as failure:
            raise AssertionError("%s; it said %r" % (failure, self.read()[since:][-12:])) from None

    def wait_any(self, since, timeout=SPEECH_TIMEOUT):
        """Everything spoken since the mark, once something has been."""
        wait_for(lambda: len(self.read()) > since, "Orca to say anything", timeout)
        # Orca says one line in a few pieces: give it a moment to finish.
        time.sleep(0.2)
        return self.read()[since:]


class OrcaSession(harness.DesktopTest):
    def setUp(self):
        super().setUp()
        desktop = self.desktop
        env = desktop.env
        env["DBUS_SESSION_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"]
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.pop("QT_ACCESSIBILITY", None)
        for name, folder in (("XDG_DATA_HOME", ".local/share"), ("XDG_CACHE_HOME", ".cache"),
                             ("XDG_STATE_HOME", ".local/state")):
            env[name] = os.path.join(desktop.home, folder)
            os.makedirs(env[name], exist_ok=True)
        env.pop("XDG_DATA_DIRS", None)
        speechd = os.path.join(desktop.config, "speech-dispatcher")
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        # speech-dispatcher refuses to start in a locale the C library lacks.
        reader_env = dict(env, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        # Orca looks for other Orcas of the same user with pgrep, and then
        # either kills them (--replace) or refuses to start: on a desktop
        # where the developer's own screen reader runs, this one must see
        # none. Its pgrep finds nothing.
        blind = os.path.join(desktop.root, "reader-bin")
        os.makedirs(blind)
        with open(os.path.join(blind, "pgrep"), "w") as stub:
            stub.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(blind, "pgrep"), 0o755)
        reader_env["PATH"] = blind + os.pathsep + env["PATH"]
        self.helpers = []

        def helper(*command):
            process = subprocess.Popen(command, env=reader_env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            self.helpers.append(process)
            return process
        helper("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
        helper("openbox", "--sm-disable")
        self.log = SpeechLog(os.path.join(desktop.root, "orca.log"))
        self.addCleanup(self.log.close)
        helper("orca", "--debug-file=" + self.log.path)
        self.log.wait(r"^Screen reader on\.$", timeout=60)

    def tearDown(self):
        for process in reversed(self.helpers):
            harness.stop(process, grace=10)
        # Orca started speech-dispatcher, which writes its pid in the runtime folder.
        pid_file = os.path.join(self.desktop.runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")
        try:
            with open(pid_file) as held:
                os.kill(int(held.read().strip()), 15)
        except (OSError, ValueError):
            pass
        super().tearDown()

    # Keys ---------------------------------------------------------------
    def strike(self, key):
        """Presses a key, or a chord the way people do: modifiers down first
        and up last. xdotool's own chords let go of the modifier first; with
        Orca listening, Qt then now and then closes the menu Alt+letter has
        just opened as Alt goes up (one run in three after a window switch)."""
        *modifiers, last = key.split("+")
        strokes = []
        for modifier in modifiers:
            strokes += ["keydown", modifier]
        strokes += ["key", last]
        for modifier in reversed(modifiers):
            strokes += ["keyup", modifier]
        self.desktop.xdotool(*strokes)

    def press(self, key, pattern):
        """Presses a key and waits for Orca to say a line matching the pattern."""
        since = self.log.mark()
        self.strike(key)
        return self.log.wait(pattern, since)

    def flat_review(self, most_lines):
        """What Orca says of the window's lines in the flat review, from the
        top line down to the bottom one."""
        since = self.log.mark()
        self.press("KP_Subtract", r"^Entering flat review\.$")
        # Entering, Orca says the line of the focus.
        wait_for(lambda: len(self.log.read()) >= since + 2, "the line of the focus")
        since = self.log.mark()
        self.desktop.key("Insert+KP_Page_Up")  # the bottom line, to know where to stop
        bottom = self.log.wait_any(since)[0]
        start = self.log.mark()
        self.desktop.key("Insert+KP_Home")
        self.log.wait_any(start)
        for _ in range(most_lines):
            if bottom in self.log.read()[start:]:
                break
            since = self.log.mark()
            self.desktop.key("KP_Page_Up")
            self.log.wait_any(since)
        heard = self.log.read()[start:]
        self.assertIn(bottom, heard, "the flat review did not reach the bottom line")
        self.press("KP_Subtract", r"^Leaving flat review\.$")
        return heard

    # The session ----------------------------------------------------------
    def test_whole_session_heard(self):
        started = time.monotonic()
        program = self.desktop.start()
        self.log.wait(r"^Click to consult the oracle push button\.$")

        # The main window's flat review reaches its banner and its offer.
        heard = "\n".join(self.flat_review(most_lines=20))
        for text in ("File Help Donate", "discussion board at www.lumivex.example",
                     "Click on the above image to get your Druvelle Reading", "Click "):
            self.assertIn(text, heard)
        self.assertTrue("Co-brand this software" in heard or "Home Business Opportunity" in heard, heard)

        # The reading: announced as it comes up, with its three signs.
        announced = self.press("Return", r"^A reading is shown\. ")
        found = re.match(r"^A reading is shown\. The Past: (.+?)\. The Present: (.+?)\. The Future: (.+?)\.$",
                         announced)
        self.assertTrue(found, announced)
        names = [tree["TreeName"] for tree in CATALOGUE]
        past, present, future = (CATALOGUE[names.index(name)] for name in found.groups())
        self.log.wait(r"^Back push button\.$")

        # Flat review reads every value with its heading beside it. The
        # panels stand The Past, The Future, The Present from left to right.
        lines = self.flat_review(most_lines=60)
        heard = "\n".join(lines)
        self.assertTrue(any(line.startswith("The Past The Future The Present") for line in lines), heard)
        for sign in (past, future, present):
            self.assertIn(sign["TreeName"], heard)
        for heading in HEADINGS:
            expected = " ".join("%s %s" % (heading, sign[heading]) for sign in (past, future, present))
            self.assertTrue(any(expected in line for line in lines), "%r not heard in %s" % (expected, heard))
        self.assertTrue(any(line.count("Characteristics") == 3 for line in lines), heard)
        for sign in (past, future, present):
            opening = " ".join(sign["Characteristics"].split()[:4])
            self.assertIn(opening, heard)

        # Back to a new main window, then Help, About Software, closed by Enter.
        self.press("Return", r"^Click to consult the oracle push button\.$")
        self.press("alt+h", r"^Online Help\.$")
        # Up from the first entry wraps round to the last, About Software.
        self.press("Up", r"^About Software\.$")
        self.press("Return", r"^OK push button\.$")
        self.press("Return", r"^Click to consult the oracle push button\.$")

        # File, Exit: the exit screen, where every field is named on focus.
        self.press("alt+f", r"^Exit\.$")
        self.press("x", r"^Exit push button\.$")
        for pattern in (r"^Click here to visit .* check box not checked\.$",
                        r"^The program's icon\. Activating it does nothing\.$",
                        r"^Your Name text\.$",
                        r"^Refer A Friend Now push button\.$",
                        r"^Your Email Address text\.$",
                        r"^Friend's Email Address text\.$",
                        r"^Friend's Name text\.$",
                        r"^Your Message text\.$",
                        r"^Exit push button\.$"):
            self.press("Tab", pattern)

        # Its texts and both side panels are in the flat review.
        lines = self.flat_review(most_lines=30)
        heard = "\n".join(lines)
        for text in ("Druvelle v1.10", "Click here to visit", "Exit", "Refer A Friend", "Download Lumivex Programs",
                     "Your Name", "Your Email Address",
                     "Friend's Name", "Friend's Email Address", "Refer A Friend Now", "Click here: visit"):
            self.assertIn(text, heard)
        # The support message (about 160 to 230 characters) and the
        # recommendation of the maker's other programs (about 600).
        self.assertTrue(any(150 < len(line) < 250 and "www.lumivex.example" in line for line in lines), heard)
        self.assertTrue(any(len(line) > 400 and "programs" in line for line in lines), heard)

        # Enter on Exit ends the program.
        self.desktop.key("Return")
        self.assertEqual(program.wait(timeout=harness.TIMEOUT), 0)
        print("session heard in %.1f s" % (time.monotonic() - started), file=sys.stderr)


if __name__ == "__main__":
    CATALOGUE = json.loads(subprocess.run([sys.argv.pop(2)], capture_output=True, check=True).stdout)
    harness.main()
