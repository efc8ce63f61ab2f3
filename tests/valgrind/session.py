"""A whole session under valgrind's memcheck: start, consultation, Back,
About, OK, File > Exit, and Exit on the exit screen. Fails on any memory
error or definite leak that tests/valgrind/memcheck.supp does not name,
wherever it shows itself (in the program's code or inside a library the
program called), and when no frame of the program's own code could be read
with its file and line, since then a fault of the program could not be told
apart from a library's.

    python3 tests/valgrind/session.py build/src/druvelle [--keep-log FILE]
"""

import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402
from harness import MAIN_TITLE, wait_for  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SUPPRESSIONS = os.path.join(HERE, "memcheck.supp")
# Valgrind runs the program some thirty times slower.
SLOW = 120.0
READING_CLIENT = (890, 546)
ABOUT_CLIENT = (455, 258)
EXIT_CLIENT = (741, 315)

# A frame of the program's own code with its file and line: a source under
# src/ (printed relative to the source root thanks to --fullpath-after, or in
# full when the objects were compiled elsewhere).
PROGRAM_FRAME = re.compile(r"^\s*(?:at|by) 0x[0-9A-F]+: .* \((?:\S*/)?src/[^():]+:\d+\)$",
                           re.M)
LOSS = re.compile(r"blocks are (definitely|indirectly|possibly) lost in loss record")


def number(text):
    return int(text.replace(",", ""))


class Figures:
    """What memcheck's log says, with every record it printed in full."""

    def __init__(self, log):
        summary = re.search(r"ERROR SUMMARY: ([\d,]+) errors from ([\d,]+) contexts \(suppressed: ([\d,]+) from",
                            log)
        self.complete = summary is not None
        # Unsuppressed errors and definite leaks (--errors-for-leak-kinds=definite).
        self.errors = number(summary.group(1)) if summary else -1
        self.suppressed = number(summary.group(3)) if summary else -1
        self.lost = {}
        for kind in ("definitely", "indirectly", "possibly"):
            found = re.search(kind + r" lost: ([\d,]+) bytes in ([\d,]+) blocks", log)
            self.lost[kind] = [number(found.group(1)), number(found.group(2))] if found else [0, 0]
        # Records are separated by lines holding only the "==pid==" prefix.
        body = re.sub(r"^==\d+== ?", "", log, flags=re.M)
        self.program_frames = len(PROGRAM_FRAME.findall(body))
        self.failing = [record for record in self.records(body) if self.is_failure(record)]

    @staticmethod
    def records(body):
        """Each record with the suppression valgrind proposes for it (printed
        after the record, between braces)."""
        records, current, in_stanza = [], [], False
        for line in body.splitlines():
            if line == "{":
                in_stanza = True
            elif in_stanza:
                in_stanza = line != "}"
            elif line and not line[0].isspace():
                if current:
                    records.append("\n".join(current).strip())
                current = []
            current.append(line)
        if current:
            records.append("\n".join(current).strip())
        return records

    @staticmethod
    def is_failure(record):
        """An error record, or a definite leak, that no suppression named:
        suppressed ones are not printed at all."""
        lines = record.strip().splitlines()
        if not lines or not re.match(r"\s*(?:at|by) 0x", "\n".join(lines[1:2])):
            return False
        if "in loss record" in lines[0]:
            loss = LOSS.search(lines[0])
            return bool(loss) and loss.group(1) == "definitely"
        return not lines[0].startswith(("HEAP SUMMARY", "LEAK SUMMARY"))

    def report(self):
        lines = ["unsuppressed errors and definite leaks: %d (suppressed: %d)" % (self.errors, self.suppressed),
                 "frames of the program's code read with file and line: %d" % self.program_frames]
        for kind, (size, blocks) in self.lost.items():
            lines.append("%s lost, not suppressed: %d bytes in %d blocks" % (kind, size, blocks))
        return "\n".join(lines)


class Session(harness.DesktopTest):
    keep_log = None

    def window(self, size, pid):
        """The program's window of that client width (a menu bar adds to the height)."""
        def find():
            for window in self.desktop.windows(MAIN_TITLE, pid):
                if self.desktop.window_size(window)[0] == size[0]:
                    return window
            return None
        return wait_for(find, "a window %d wide" % size[0], timeout=SLOW)

    def click(self, window, client, x, y):
        left, top, _, height = self.desktop.geometry(window)
        self.desktop.click(left + x, top + height - client[1] + y)

    def test_session_has_no_unsuppressed_error_or_definite_leak(self):
        log_path = os.path.join(self.desktop.root, "memcheck.log")
        program = subprocess.Popen(
            ["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=all",
             "--errors-for-leak-kinds=definite", "--suppressions=" + SUPPRESSIONS, "--gen-suppressions=all",
             "--num-callers=40", "--child-silent-after-fork=yes", "--fullpath-after=" + SOURCE_ROOT + "/",
             "--log-file=" + log_path, self.desktop.program],
            env=self.desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.desktop.processes.append(program)

        def main_window():
            return self.window(harness.MAIN_CLIENT, program.pid)
        main = main_window()
        self.click(main, harness.MAIN_CLIENT, 239, 185)  # the tree: a consultation
        reading = self.window(READING_CLIENT, program.pid)
        self.click(reading, READING_CLIENT, 832, 527)  # Back
        main = main_window()

        left, top, _, _ = self.desktop.geometry(main)
        self.desktop.click(left + 12, top + 10)  # File
        wait_for(lambda: self.desktop.windows("", program.pid) != [], "the File menu", timeout=SLOW)
        self.desktop.key("Right")  # Help
        self.desktop.key("a")  # About Software
        about = self.window(ABOUT_CLIENT, program.pid)
        self.click(about, ABOUT_CLIENT, 402, 235)  # OK
        wait_for(lambda: about not in self.desktop.windows(MAIN_TITLE, program.pid), "About to close",
                 timeout=SLOW)

        main = main_window()
        left, top, _, _ = self.desktop.geometry(main)
        self.desktop.click(left + 12, top + 10)  # File
        self.desktop.key("x")  # Exit
        screen = self.window(EXIT_CLIENT, program.pid)
        self.click(screen, EXIT_CLIENT, 441, 196)  # Exit
        status = program.wait(timeout=SLOW)

        with open(log_path, errors="replace") as log_file:
            log = log_file.read()
        if self.keep_log:
            shutil.copyfile(log_path, self.keep_log)
        figures = Figures(log)
        print("\n== valgrind memcheck, start > consultation > Back > About > exit\n" + figures.report(),
              file=sys.stderr)
        self.assertEqual(status, 0)
        self.assertTrue(figures.complete, "valgrind wrote no summary:\n" + log[-4000:])
        self.assertGreater(figures.program_frames, 0,
                           "no frame of the program's code was read with its file and line: built without "
                           "debugging information, or valgrind cannot read it")
        self.assertEqual(figures.errors, 0, "errors or definite leaks that tests/valgrind/memcheck.supp does "
                         "not name (each with the suppression valgrind proposes for it):\n\n" +
                         "\n\n".join(figures.failing))
        self.assertEqual(figures.lost["definitely"], [0, 0])


if __name__ == "__main__":
    if "--keep-log" in sys.argv:
        at = sys.argv.index("--keep-log")
        Session.keep_log = os.path.abspath(sys.argv[at + 1])
        del sys.argv[at:at + 2]
    harness.main()
