"""The real program started under faults of its environment: each time the
main window shows, nothing crashes, and the stored date that was there before
is still there afterwards (unless the reminder legitimately stored today)."""

import datetime
import os
import random
import re
import shutil
import signal
import subprocess
import tempfile
import time

import harness
from harness import MAIN_TITLE, wait_for

SHIFT = 7  # the stored setting's character shift
KEY = "".join(chr(ord(c) + SHIFT) for c in "Duration")
ESCAPED_KEY = "".join(c if c.isalnum() else "%%%02X" % ord(c) for c in KEY)
NOBODY = 65534
ROOT = os.getuid() == 0


def setting_line(date_text):
    return '%s="%s"\n' % (ESCAPED_KEY, "".join(chr(ord(c) + SHIFT) for c in date_text))


def days_ago(days):
    return (datetime.date.today() - datetime.timedelta(days=days)).isoformat()


class Faults(harness.DesktopTest):
    def setUp(self):
        super().setUp()
        self.mounts = []
        self.as_user = None  # a uid to run the program as, instead of the test's own

    def tearDown(self):
        for mount in reversed(self.mounts):
            subprocess.run(["umount", "-l", mount], check=False)
        super().tearDown()

    # Setting up -----------------------------------------------------------
    def write_settings(self, content, mode="w"):
        path = self.desktop.settings_file()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, mode, **({} if "b" in mode else {"encoding": "latin-1"})) as settings:
            settings.write(content)
        return path

    def settings_bytes(self):
        with open(self.desktop.settings_file(), "rb") as settings:
            return settings.read()

    def stored_date(self):
        with open(self.desktop.settings_file(), "rb") as settings:
            for line in settings.read().decode("latin-1").splitlines():
                name, _, value = line.partition("=")
                if name == ESCAPED_KEY:
                    return "".join(chr(ord(c) - SHIFT) for c in value.strip('"'))
        return None

    def run_as_nobody(self):
        """File modes do not stop root: a fault made of modes needs a user
        whom they stop. Everything of the test's home becomes theirs."""
        if not ROOT:
            return  # the test already runs as a user whom modes stop
        os.chmod(self.desktop.root, 0o755)
        for folder, dirs, files in os.walk(self.desktop.root):
            for name in [folder] + [os.path.join(folder, n) for n in dirs + files]:
                os.lchown(name, NOBODY, NOBODY)
        self.as_user = NOBODY

    def mount_tmpfs(self, path, options):
        if not ROOT:
            self.skipTest("mounting a small file system needs root")
        os.makedirs(path, exist_ok=True)
        result = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", path], capture_output=True,
                                text=True)
        if result.returncode != 0:
            self.skipTest("cannot mount a tmpfs here: " + result.stderr.strip())
        self.mounts.append(path)

    # Running ----------------------------------------------------------------
    def start(self, env=None, user=None):
        user = self.as_user if user is None else user
        command = [self.desktop.program]
        env = env or self.desktop.env
        if user is not None:
            command = ["setpriv", "--reuid=%d" % user, "--regid=%d" % user, "--clear-groups"] + command
            env = self.readable_suppressions(env)
        process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
        self.desktop.processes.append(process)
        return process

    def readable_suppressions(self, env):
        """A sanitized program reads its leak suppressions at its end; the
        checkout may be a folder that the other user cannot enter, so that
        user's copy gets a readable copy of the file."""
        options = env.get("LSAN_OPTIONS")
        if not options or "suppressions=" not in options:
            return env
        parts = options.split(":")
        for i, part in enumerate(parts):
            if part.startswith("suppressions="):
                folder = tempfile.mkdtemp(prefix="druvelle-supp-")
                self.addCleanup(shutil.rmtree, folder, True)
                os.chmod(folder, 0o755)
                copy = os.path.join(folder, "lsan.supp")
                shutil.copyfile(part[len("suppressions="):], copy)
                os.chmod(copy, 0o644)
                parts[i] = "suppressions=" + copy
        return dict(env, LSAN_OPTIONS=":".join(parts))

    def starts_normally(self, env=None, user=None):
        program = self.start(env, user)
        self.desktop.wait_window(MAIN_TITLE, program.pid)
        self.assertEqual(self.desktop.windows("Druvelle", program.pid), [], "no message box")
        self.assertIsNone(program.poll())
        return program

    def end(self, program):
        program.send_signal(signal.SIGTERM)
        self.assertEqual(program.wait(timeout=harness.TIMEOUT), 0, program.stdout.read())

    def second_copy_is_told(self, env=None, user=None):
        second = self.start(env, user)
        self.desktop.wait_window("Druvelle", second.pid)
        self.assertEqual(self.desktop.windows(MAIN_TITLE, second.pid), [])
        self.desktop.key("Return")
        self.assertEqual(second.wait(timeout=harness.TIMEOUT), 0)

    # The settings store -------------------------------------------------------
    def test_settings_store_faults(self):
        kept = setting_line(days_ago(3))
        cases = {
            # name: (settings content or None, how to break it, run as nobody)
            # The same bytes every run: garbage after the setting, NULs included.
            "binary garbage": (b"[Settings]\n" + kept.encode("latin-1") + b"\x00\xff\x01[" +
                               random.Random(8).randbytes(4096), None),
            "10 MB": (b"[Settings]\n" + kept.encode("latin-1") + b"[Other]\n" +
                      b"".join(b"k%07d=%s\n" % (i, b"v" * 100) for i in range(100000)), None),
            "unreadable": (("[Settings]\n" + kept).encode("latin-1"), lambda path: os.chmod(path, 0)),
            "folder read-only": (("[Settings]\n" + kept).encode("latin-1"),
                                 lambda path: os.chmod(os.path.dirname(path), 0o555)),
        }
        for name, (content, breaker) in cases.items():
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                path = self.write_settings(content, "wb")
                if breaker:
                    self.run_as_nobody()
                    breaker(path)
                before = self.settings_bytes()
                program = self.starts_normally()
                self.end(program)
                if name == "unreadable":
                    os.chmod(path, 0o644)
                if name in ("unreadable", "folder read-only"):
                    self.assertEqual(self.settings_bytes(), before, "the file is untouched")
                else:
                    self.assertEqual(self.stored_date(), days_ago(3))

    def test_config_folder_is_a_regular_file(self):
        env = dict(self.desktop.env, XDG_CONFIG_HOME=os.path.join(self.desktop.root, "config-file"))
        with open(env["XDG_CONFIG_HOME"], "w") as blocker:
            blocker.write("not a folder\n")
        self.end(self.starts_normally(env))
        with open(env["XDG_CONFIG_HOME"]) as blocker:
            self.assertEqual(blocker.read(), "not a folder\n")

    def test_home_unset(self):
        self.write_settings("[Settings]\n" + setting_line(days_ago(2)))
        env = dict(self.desktop.env)
        del env["HOME"]
        self.end(self.starts_normally(env))
        self.assertEqual(self.stored_date(), days_ago(2))

    def test_killed_while_writing_never_leaves_half_a_file(self):
        # How long a first start takes to write the date, on this machine now.
        path = self.desktop.settings_file()
        begun = time.monotonic()
        program = self.start()
        wait_for(lambda: os.path.exists(path), "the first write")
        writing = time.monotonic() - begun
        program.kill()
        program.wait()
        # Kill first starts at moments spread around that write.
        outcomes = {"whole": 0, "absent": 0}
        for attempt in range(16):
            if os.path.exists(path):
                os.remove(path)
            program = self.start()
            time.sleep(writing * (0.6 + 0.05 * attempt))  # the moment of the kill, not a wait
            program.send_signal(signal.SIGKILL)
            program.wait()
            if os.path.exists(path):
                self.assertEqual(self.stored_date(), datetime.date.today().isoformat(),
                                 "whole after a kill at attempt %d" % attempt)
                outcomes["whole"] += 1
            else:
                outcomes["absent"] += 1
        print("killed first starts: %(whole)d left the whole file, %(absent)d none" % outcomes)
        self.end(self.starts_normally())
        self.assertEqual(self.stored_date(), datetime.date.today().isoformat())

    def test_settings_lock_left_by_a_killed_copy_does_not_hold_up_the_start(self):
        # A copy killed just after creating the settings' lock file, before
        # writing into it: the next first start stores its date at once
        # instead of waiting for the file to grow old.
        os.makedirs(os.path.dirname(self.desktop.settings_file()), exist_ok=True)
        open(self.desktop.settings_file() + ".lock", "w").close()
        program = self.starts_normally()
        wait_for(lambda: os.path.exists(self.desktop.settings_file()), "the stored date")
        self.end(program)
        self.assertEqual(self.stored_date(), datetime.date.today().isoformat())

    # The single-copy lock -------------------------------------------------
    def runtime_env(self, runtime):
        env = dict(self.desktop.env)
        # A private temporary folder, shared like /tmp: the lock's fallbacks
        # (Qt's runtime-<user> folder and the per-user name) then meet no
        # copy started by anything else on the machine.
        shared_tmp = tempfile.mkdtemp(prefix="druvelle-tmp-")
        self.addCleanup(shutil.rmtree, shared_tmp, True)
        os.chmod(shared_tmp, 0o1777)
        env["TMPDIR"] = shared_tmp
        if runtime is None:
            del env["XDG_RUNTIME_DIR"]
        else:
            env["XDG_RUNTIME_DIR"] = runtime
        return env

    def test_runtime_folder_faults(self):
        def unset():
            return None

        def missing():
            return os.path.join(self.desktop.root, "no-such-folder")

        def wrong_mode():
            os.chmod(self.desktop.runtime, 0o755)
            return self.desktop.runtime

        def wrong_owner():
            os.chown(self.desktop.runtime, NOBODY, NOBODY)
            return self.desktop.runtime

        def read_only():
            path = os.path.join(self.desktop.root, "read-only")
            self.mount_tmpfs(path, "ro,mode=0700")
            return path

        def full():
            path = os.path.join(self.desktop.root, "full")
            self.mount_tmpfs(path, "size=16k,mode=0700")
            try:
                with open(os.path.join(path, "filler"), "wb", buffering=0) as filler:
                    while True:
                        filler.write(b"x" * 4096)
            except OSError:
                pass  # full
            return path

        for fault in (unset, missing, wrong_mode, wrong_owner, read_only, full):
            with self.subTest(fault.__name__):
                self.tearDown()
                self.setUp()
                self.write_settings("[Settings]\n" + setting_line(days_ago(1)))
                env = self.runtime_env(fault())
                first = self.starts_normally(env)
                # The one-copy rule holds: the lock went to another per-user place.
                self.second_copy_is_told(env)
                self.assertIsNone(first.poll())
                self.end(first)
                self.assertEqual(self.stored_date(), days_ago(1))
                # And the next start is not refused.
                self.end(self.starts_normally(env))

    def test_one_users_copy_never_refuses_another_users(self):
        if not ROOT:
            self.skipTest("starting a copy as another user needs root")
        path = os.path.join(self.desktop.root, "read-only")
        self.mount_tmpfs(path, "ro,mode=0777")
        env = self.runtime_env(path)  # no lock can go there: both fall back to the temporary folder
        mine = self.starts_normally(env)
        other_home = tempfile.mkdtemp(prefix="druvelle-other-")
        self.addCleanup(shutil.rmtree, other_home, True)
        os.chown(other_home, NOBODY, NOBODY)
        other_env = dict(env, HOME=other_home, XDG_CONFIG_HOME=os.path.join(other_home, ".config"))
        theirs = self.starts_normally(other_env, user=NOBODY)
        self.assertIsNone(mine.poll())
        self.end(theirs)
        self.end(mine)

    # Locales -------------------------------------------------------------
    def test_reminder_date_across_locales(self):
        cases = [
            # stored date text, locale of this start, asks
            (days_ago(15), "de_DE.UTF-8", True),
            (days_ago(12), "de_DE.UTF-8", False),
            (days_ago(15), "ar_EG.UTF-8", True),
            (days_ago(12), "ar_EG.UTF-8", False),
            (days_ago(15), "ja_JP.UTF-8", True),
            (days_ago(12), "ja_JP.UTF-8", False),
            # written in the locale's own form by an earlier version
            ((datetime.date.today() - datetime.timedelta(days=15)).strftime("%d.%m.%Y"), "de_DE.UTF-8", True),
            ((datetime.date.today() - datetime.timedelta(days=12)).strftime("%d.%m.%Y"), "de_DE.UTF-8", False),
        ]
        for stored, locale, asks in cases:
            with self.subTest(stored=stored, locale=locale):
                self.tearDown()
                self.setUp()
                self.write_settings("[Settings]\n" + setting_line(stored))
                env = dict(self.desktop.env, LANG=locale, LC_ALL=locale)
                program = self.start(env)
                if asks:
                    self.desktop.wait_window("Druvelle", program.pid)
                    self.desktop.key("Tab", "Return")  # No
                    self.desktop.wait_window(MAIN_TITLE, program.pid)
                    wait_for(lambda: self.stored_date() == datetime.date.today().isoformat(), "today stored")
                else:
                    self.desktop.wait_window(MAIN_TITLE, program.pid)
                    self.assertEqual(self.desktop.windows("Druvelle", program.pid), [])
                self.end(program)
                if not asks:
                    self.assertEqual(self.stored_date(), stored)
                # A date stored under this locale reads the same under another.
                if asks:
                    self.end(self.starts_normally(dict(self.desktop.env, LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")))

    # Signals ---------------------------------------------------------------
    def test_signals_end_cleanly(self):
        self.write_settings("[Settings]\n" + setting_line(days_ago(4)))
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=sig.name):
                program = self.starts_normally()
                self.assertTrue(self.desktop.lock_held(), "the lock is held")
                program.send_signal(sig)
                self.assertEqual(program.wait(timeout=harness.TIMEOUT), 0)
                self.assertFalse(self.desktop.lock_held(), "the lock is released")
                self.assertEqual(self.stored_date(), days_ago(4))
        self.end(self.starts_normally())

    # Copies -----------------------------------------------------------------
    def test_twenty_copies_at_once_leave_one_main_window(self):
        copies = [self.start() for _ in range(20)]
        wait_for(lambda: sum(1 for p in copies if self.desktop.windows("Druvelle", p.pid)) == 19, "19 notices",
                 timeout=60)
        owners = wait_for(lambda: [p for p in copies if self.desktop.windows(MAIN_TITLE, p.pid)], "a main window")
        self.assertEqual(len(owners), 1)
        self.assertEqual(sum(1 for p in copies if p.poll() is not None), 0, "none crashed")

    # The browser -------------------------------------------------------------
    def test_browser_missing_failing_or_hanging_never_blocks(self):
        stub = os.path.join(self.desktop.stubs, "xdg-open")
        behaviours = {
            "missing": None,
            "failing": "#!/bin/sh\nexit 1\n",
            "hanging": "#!/bin/sh\nexec sleep 600\n",
        }
        for name, script in behaviours.items():
            with self.subTest(name):
                if os.path.exists(stub):
                    os.remove(stub)
                env = dict(self.desktop.env)
                if script is None:
                    env["PATH"] = self.desktop.stubs  # no xdg-open anywhere
                else:
                    with open(stub, "w") as out:
                        out.write(script)
                    os.chmod(stub, 0o755)
                program = self.starts_normally(env)
                main = self.desktop.wait_window(MAIN_TITLE, program.pid)
                left, top, _, _ = self.desktop.geometry(main)
                # Help, Online Help (from File, one menu to the right) hands
                # an address to the browser.
                self.desktop.click(left + 12, top + 10)
                self.desktop.key("Right", "o")
                # The next menu click answers: Help, About opens its window.
                self.desktop.click(left + 12, top + 10)
                self.desktop.key("Right", "a")
                about = wait_for(lambda: len(self.desktop.windows(MAIN_TITLE, program.pid)) == 2,
                                 "the About window", timeout=5)
                self.assertTrue(about)
                self.assertIsNone(program.poll())
                program.kill()
                program.wait()


if __name__ == "__main__":
    harness.main()
