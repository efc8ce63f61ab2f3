"""What the Orca screen reader says: a whole session by keys alone, with Orca
running, checked against the lines Orca's debug log says it speaks
("SPEECH OUTPUT: '...'"). Start, flat review of the main window; twice: the
question typed over the box's selected text, consult, Tab through the
reading, flat review of it (every value heard with its heading), Back; then
About, File > Exit, Tab through the exit screen (every field named), flat
review of it, Enter ends the program.

Runs inside its own D-Bus session (dbus-run-session) with a private home and
XDG folders, an accessibility bus of its own, openbox, and speech-dispatcher
on its dummy output; a screen reader the developer runs is left alone.
Every step waits on a line of the log. With DRUVELLE_ORCA_LOG=FILE set,
Orca's whole debug log is kept there.

    test_orca.py PROGRAM CATALOGUE_JSON"""

import codecs
import json
import os
import re
import shlex
import shutil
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
# A spoken text, and after it a blank when it is the echo of a key; the end
# of one of Orca's own commands, which it has said all it says of by then;
# or the end of Orca's handling of a key press, which it has answered then.
LOGGED = re.compile(r" - SPEECH OUTPUT: '(?P<spoken>.*?)'(?P<echo> ?)[\[{]"
                    r"|(?P<command>\^{5} CONSUME ATSPI_KEY_PRESSED_EVENT: [^\n]*? \^{5})"
                    r"|(?P<press>\^{5} PROCESS ATSPI_KEY_PRESSED_EVENT: [^\n]*? \^{5})", re.DOTALL)


class SpeechLog:
    """The lines Orca speaks, and the commands of its own it has carried out,
    read from its debug log as Orca writes it.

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
        self.commands = []
        self.presses = []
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
            found = list(LOGGED.finditer(unread))
            if found:
                unread = unread[found[-1].end():]
            # A spoken text may hold line breaks: it ends at its closing quote.
            opening = unread.rfind(" - SPEECH OUTPUT: '")
            unread = unread[opening:] if opening >= 0 else unread[-128:]
            with self.lock:
                for entry in found:
                    if entry.group("command") is not None:
                        self.commands.append(entry.group("command"))
                    elif entry.group("press") is not None:
                        self.presses.append(entry.group("press"))
                    elif not entry.group("echo"):
                        self.lines.append(entry.group("spoken"))

    def close(self):
        os.close(self.slave)
        os.close(self.master)
        self.reader.join(timeout=5)
        self.copy.close()

    def read(self):
        with self.lock:
            return list(self.lines)

    def mark(self):
        """Where the lines, the commands and the key presses stand now."""
        with self.lock:
            return len(self.lines), len(self.commands), len(self.presses)

    def wait(self, pattern, since=(0, 0, 0), timeout=SPEECH_TIMEOUT):
        """The first line spoken since the mark that matches the pattern."""
        expression = re.compile(pattern)

        def spoken():
            for line in self.read()[since[0]:]:
                if expression.search(line):
                    return line
            return None
        try:
            return wait_for(spoken, "Orca to say %r" % pattern, timeout)
        except AssertionError as failure:
            raise AssertionError("%s; it said %r" % (failure, self.read()[since[0]:][-12:])) from None

    def wait_command(self, since, timeout=SPEECH_TIMEOUT):
        """Everything spoken since the mark, once Orca has carried out a
        command of its own."""
        def done():
            with self.lock:
                return len(self.commands) > since[1]
        try:
            wait_for(done, "Orca to carry out its command", timeout)
        except AssertionError as failure:
            raise AssertionError("%s; its last lines were %r" % (failure, self.read()[-12:])) from None
        return self.read()[since[0]:]

    def wait_press(self, key, since, timeout=SPEECH_TIMEOUT):
        """Waits for Orca to have answered a key press made since the mark."""
        def answered():
            with self.lock:
                return len(self.presses) > since[2]
        wait_for(answered, "Orca to answer the press of %s" % key, timeout)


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
        # Openbox reads the display once before its event loop runs, and what
        # it read then (a program's first map request) waits until another
        # event wakes it: it runs its start-up command after that read, so
        # nothing starts before the command has run.
        ready = os.path.join(desktop.root, "openbox-ready")
        helper("openbox", "--sm-disable", "--startup", "touch " + shlex.quote(ready))
        wait_for(lambda: os.path.exists(ready), "openbox to run its start-up command", timeout=60)
        self.log = SpeechLog(os.path.join(desktop.root, "orca.log"))
        self.addCleanup(self.log.close)
        helper("orca", "--debug-file=" + self.log.path)
        self.log.wait(r"^Screen reader on\.$", timeout=60)

    def tearDown(self):
        for process in reversed(self.helpers):
            harness.stop(process, grace=10)
        kept = os.environ.get("DRUVELLE_ORCA_LOG")
        if kept:  # Orca's whole debug log, to read after a failure
            self.log.copy.flush()
            shutil.copyfile(os.path.join(self.desktop.root, "orca.log"), kept)
        # Orca started speech-dispatcher, which writes its pid in the runtime folder.
        pid_file = os.path.join(self.desktop.runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")
        try:
            with open(pid_file) as held:
                os.kill(int(held.read().strip()), 15)
        except (OSError, ValueError):
            pass
        super().tearDown()

    # Keys ---------------------------------------------------------------
    # With a screen reader listening, Qt holds each key press or release
    # until the reader has answered whether it takes it (or for 100 ms at
    # most), then delivers it again. Shortcuts such as a menu's Alt+letter
    # are run before that hold, and Qt's menu bar reads Alt as it comes and
    # again as delivered. A modifier let go of or followed by a letter before
    # the answer came therefore arrives after them: a menu that Alt+letter
    # opened closes at once, and a menu bar that Alt alone put under the keys
    # leaves it again. A person holds a modifier down longer than the answer
    # takes; the test holds it until Orca has answered.
    def strike(self, key):
        """Presses a key, or a chord: modifiers down first, each held until
        Orca has answered it, and up last."""
        *modifiers, last = key.split("+")
        for modifier in modifiers:
            since = self.log.mark()
            self.desktop.xdotool("keydown", modifier)
            self.log.wait_press(modifier, since)
        self.desktop.xdotool("key", last)
        if modifiers:
            self.desktop.xdotool("keyup", *reversed(modifiers))

    def press(self, key, pattern):
        """Presses a key and waits for Orca to say a line matching the pattern."""
        since = self.log.mark()
        self.strike(key)
        return self.log.wait(pattern, since)

    def command(self, key):
        """Gives Orca a command of its own; returns what it said of it."""
        since = self.log.mark()
        self.desktop.key(key)
        return self.log.wait_command(since)

    def flat_review(self, most_lines):
        """What Orca says of the window's lines in the flat review, from the
        top line down to the bottom one."""
        entering = self.command("KP_Subtract")
        self.assertEqual(entering[:1], ["Entering flat review."], entering)
        bottom = self.command("Insert+KP_Page_Up")  # the bottom line, to know where to stop
        self.assertTrue(bottom, "the flat review has no bottom line; entering it, Orca said %r" % entering)
        heard = self.command("Insert+KP_Home")
        for _ in range(most_lines):
            if bottom[-1] in heard:
                break
            heard += self.command("KP_Page_Up")
        self.assertIn(bottom[-1], heard, "the flat review did not reach the bottom line")
        self.assertEqual(self.command("KP_Subtract"), ["Leaving flat review."])
        return heard

    # The session ----------------------------------------------------------
    def consult(self, question):
        """From the main window's tree picture: Tab to the question box, select
        its text and type the question over it, back to the picture, Enter.
        Then Tab through the reading, and the flat review reads every value
        with its heading beside it."""
        self.press("Tab", r"^Your question text\.$")
        self.press("ctrl+a", r"^entire document selected$")
        self.desktop.xdotool("type", "--delay", "30", question)
        self.press("shift+Tab", r"^Click to consult the oracle push button\.$")

        # The reading: announced as it comes up, with its three signs.
        since = self.log.mark()
        self.strike("Return")
        announced = self.log.wait(r"^A reading is shown\. ", since)
        found = re.match(r"^A reading is shown\. The Past: (.+?)\. The Present: (.+?)\. The Future: (.+?)\.$",
                         announced)
        self.assertTrue(found, announced)
        names = [tree["TreeName"] for tree in CATALOGUE]
        past, present, future = (CATALOGUE[names.index(name)] for name in found.groups())
        self.log.wait(r"^Back push button\.$", since)

        # Tab goes from Back through the three pictures, named by their
        # signs, to the three characteristics, and round to Back.
        for sign in (past, present, future):
            self.press("Tab", r"^%s image\.$" % re.escape(sign["TreeName"].strip()))
        for caption in ("The Past", "The Present", "The Future"):
            self.press("Tab", r"^%s: characteristics read only text\.$" % caption)
        self.press("Tab", r"^Back push button\.$")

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

        # Two consultations, each as a user makes one: the question typed over
        # the starting text, the reading gone through with Tab, then reviewed.
        self.consult("Will the harvest be good this year?")
        # Back to a new main window, where the same path gives a new reading.
        self.press("Return", r"^Click to consult the oracle push button\.$")
        self.consult("And the next one?")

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
