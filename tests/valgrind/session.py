"""A whole session under valgrind's memcheck: start, consultation, Back,
About, OK, File > Exit, and Exit on the exit screen. Prints the error and
leak figures, and how much of each comes from the program's own code; fails
when the program's code has a memory error or a definite leak.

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

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Valgrind runs the program some thirty times slower.
SLOW = 120.0
READING_CLIENT = (890, 546)
ABOUT_CLIENT = (455, 258)
EXIT_CLIENT = (741, 315)

# A frame in the program's own sources, printed relative to the source root
# thanks to --fullpath-after.
PROJECT_FRAME = re.compile(r"\((?:src|tests)/[^():]+:\d+\)")
FRAME = re.compile(r"^\s*(?:at|by) 0x[0-9A-F]+: ")
# Frames that only carry out what their caller asked for: the allocator, the C
# and C++ runtime, and Qt's inline header code compiled into the program.
RUNTIME_FRAME = re.compile(r"\(in /usr/libexec/valgrind/|\(in /usr/lib/x86_64-linux-gnu/(?:libc|libstdc\+\+)\.so|"
                           r"\((?:misc|string|malloc|stdlib|nptl|libio|elf|sysdeps)/|\(/usr/include/")
MEMORY_ERROR = re.compile(r"\s*(?:Invalid|Conditional jump|Use of uninitialised|Syscall param|Mismatched|"
                          r"Source and destination overlap|Argument .* of function|Process terminating)")
LOSS = re.compile(r"([\d,]+) bytes in ([\d,]+) blocks are (definitely|indirectly|possibly) lost")


def number(text):
    return int(text.replace(",", ""))


class Figures:
    def __init__(self, log):
        summary = re.search(r"ERROR SUMMARY: ([\d,]+) errors", log)
        self.complete = summary is not None
        # Valgrind's own count includes the definite and possible leak records.
        self.valgrind_errors = number(summary.group(1)) if summary else -1
        self.errors = 0
        self.project_errors = []
        self.lost = {kind: [0, 0] for kind in ("definitely", "indirectly", "possibly")}
        self.project_lost = {kind: [0, 0] for kind in self.lost}
        for kind in self.lost:
            found = re.search(kind + r" lost: ([\d,]+) bytes in ([\d,]+) blocks", log)
            if found:
                self.lost[kind] = [number(found.group(1)), number(found.group(2))]

        # Records are separated by lines holding only the "==pid==" prefix.
        body = re.sub(r"^==\d+== ?", "", log, flags=re.M)
        for record in re.split(r"\n\s*\n", body):
            loss = LOSS.search(record)
            if loss:
                if self.raised_by_the_program(record):
                    self.project_lost[loss.group(3)][0] += number(loss.group(1))
                    self.project_lost[loss.group(3)][1] += number(loss.group(2))
            elif MEMORY_ERROR.match(record):
                self.errors += 1
                if self.raised_by_the_program(record):
                    self.project_errors.append(record.strip())

    @staticmethod
    def raised_by_the_program(record):
        """Whether the first frame of the record's first stack beneath the
        runtime is the program's own code: where the fault happened or
        whose call allocated the lost block."""
        for line in record.splitlines()[1:]:
            if not FRAME.match(line):
                return False
            if not RUNTIME_FRAME.search(line):
                return bool(PROJECT_FRAME.search(line))
        return False

    def report(self):
        lines = ["memory errors: %d (in the program's code: %d); valgrind's error summary, with leaks: %d"
                 % (self.errors, len(self.project_errors), self.valgrind_errors)]
        for kind, (size, blocks) in self.lost.items():
            own = self.project_lost[kind]
            lines.append("%s lost: %d bytes in %d blocks (in the program's code: %d bytes in %d blocks)"
                         % (kind, size, blocks, own[0], own[1]))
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

    def test_session_has_no_error_or_definite_leak_in_the_program(self):
        log_path = os.path.join(self.desktop.root, "memcheck.log")
        program = subprocess.Popen(
            ["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite,indirect,possible",
             "--num-callers=40", "--child-silent-after-fork=yes", "--fullpath-after=" + SOURCE_ROOT + "/", "--log-file=" + log_path,
             self.desktop.program],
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
        self.assertEqual(figures.project_errors, [], "memory errors in the program's code")
        self.assertEqual(figures.project_lost["definitely"], [0, 0], "definite leaks in the program's code:\n" +
                         "\n\n".join(r for r in re.split(r"\n==\d+== \n", log) if "definitely lost" in r
                                     and Figures.raised_by_the_program(re.sub(r"(?m)^==\d+== ?", "", r))))


if __name__ == "__main__":
    if "--keep-log" in sys.argv:
        at = sys.argv.index("--keep-log")
        Session.keep_log = os.path.abspath(sys.argv[at + 1])
        del sys.argv[at:at + 2]
    harness.main()
