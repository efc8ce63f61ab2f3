"""Runs the Windows build of the program and its tests under Wine.

Each run gets a Wine prefix of its own, copied from a template that is made
once per build tree (making a prefix takes about 15 s and 695 MB; copying one,
about 2 s). The template carries the stand-ins for the fonts the windows are
designed in. Every Wine program runs under a time limit: a Windows program
that shows an error box (a missing plugin, a missing DLL) waits for a click
that never comes.

As a program, it is the cross build's test runner (CMake's
CROSSCOMPILING_EMULATOR): wine.py --template DIR --path DIR... -- PROGRAM ARGS
runs PROGRAM in a fresh prefix and passes on its exit status. Qt's QT_*
variables of the test reach the program as Wine passes them: renamed WINEQT_*.
"""

import argparse
import contextlib
import fcntl
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402

# A Wine program that has not ended by then is stuck in a dialog.
PROGRAM_TIMEOUT = 240
WINE = shutil.which("wine") or "wine"
WINESERVER = shutil.which("wineserver") or "/usr/lib/wine/wineserver64"

# The fonts of the design that Windows has and Wine does not, and the metric
# twins that stand in for them (fonts-arkpandora, fonts-liberation2): Wine
# reports the stand-in under the designed name, as Windows would report the
# real font. MS Sans Serif, Tahoma (the dialogs' font) and Marlett (the
# title bars' buttons) are Wine's own (fonts-wine), which Debian's Wine does
# not load from where the package puts them: they are copied into the
# prefix's Fonts folder, as an installed font would be.
WINE_FONTS = "/usr/share/wine/fonts"
FONT_REPLACEMENTS = {
    "Verdana": "Veranda",
    "Microsoft Sans Serif": "Liberation Sans",
    "Arial": "Liberation Sans",
}
# Windows draws its controls with a visual theme, which Qt's Windows Vista
# style follows; Wine has none unless asked, and the style then falls back to
# the classic look and its wider margins. Wine's Light theme stands in.
THEME = {
    "ThemeActive": "1",
    "DllName": r"C:\windows\resources\themes\light\light.msstyles",
    "ColorName": "NormalColor",
    "SizeName": "NormalSize",
}


def base_environment(base=None):
    env = dict(os.environ if base is None else base)
    # Wine takes the X display from DISPLAY; nothing of a Linux session's Qt
    # setup may reach it.
    for name in list(env):
        if name.startswith(("QT_", "WINEQT_")) or name in ("WAYLAND_DISPLAY", "WINEPREFIX", "WINEPATH"):
            del env[name]
    env.update({
        # Quiet, but for a DLL that cannot be loaded.
        "WINEDEBUG": "-all,err+module",
        # No prompts to download Mono and Gecko.
        "WINEDLLOVERRIDES": "mscoree,mshtml=",
        "LANG": env.get("LANG", "en_US.UTF-8"),
    })
    return env


def windows_path(path):
    """A Linux path as Wine's Z: drive shows it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def _wait_server(env, kill=False):
    subprocess.run([WINESERVER, "-k" if kill else "-w"], env=env, timeout=60, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def ensure_template(template):
    """Makes the template prefix unless it is there; runs that race wait for
    the first."""
    marker = os.path.join(template, ".druvelle-template")
    # What the template is made with: a change makes it anew.
    wine_fonts = sorted(name for name in os.listdir(WINE_FONTS) if name.endswith(".ttf")) \
        if os.path.isdir(WINE_FONTS) else []
    recipe = repr((sorted(FONT_REPLACEMENTS.items()), wine_fonts, sorted(THEME.items())))
    os.makedirs(os.path.dirname(os.path.abspath(template)), exist_ok=True)
    with open(template + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(marker):
            with open(marker) as made:
                if made.readline().rstrip("\n") == recipe:
                    return template
        shutil.rmtree(template, ignore_errors=True)
        env = base_environment()
        env["WINEPREFIX"] = template
        # No display needed: wineboot -i makes the registry and folders only.
        env.pop("DISPLAY", None)
        started = time.monotonic()
        subprocess.run(["timeout", "300", "wineboot", "-i"], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _wait_server(env)
        lines = ["Windows Registry Editor Version 5.00", "",
                 "[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]"]
        lines += ['"%s"="%s"' % item for item in FONT_REPLACEMENTS.items()]
        lines += ["", "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager]"]
        lines += ['"%s"="%s"' % (name, value.replace("\\", "\\\\")) for name, value in THEME.items()]
        reg = os.path.join(template, "druvelle-template.reg")
        with open(reg, "w", encoding="utf-16") as out:
            out.write("\r\n".join(lines) + "\r\n")
        subprocess.run(["timeout", "120", WINE, "regedit", "/S", windows_path(reg)], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _wait_server(env)
        os.remove(reg)
        fonts = os.path.join(template, "drive_c", "windows", "Fonts")
        for name in wine_fonts:
            shutil.copy(os.path.join(WINE_FONTS, name), fonts)
        with open(marker, "w") as out:
            out.write("%s\nmade in %.1f s\n" % (recipe, time.monotonic() - started))
    return template


class Prefix:
    """A Wine prefix of its own, copied from the template; close() ends its
    programs and removes it."""

    def __init__(self, template, dll_folders=(), display=None, base=None):
        ensure_template(template)
        self.root = tempfile.mkdtemp(prefix="druvelle-wine-")
        self.path = os.path.join(self.root, "prefix")
        subprocess.run(["cp", "-a", template, self.path], check=True)
        self.env = base_environment(base)
        self.env["WINEPREFIX"] = self.path
        if dll_folders:
            # The Qt and MinGW DLLs of a program not laid out in its folder.
            self.env["WINEPATH"] = ";".join(windows_path(folder) for folder in dll_folders)
        if display:
            self.env["DISPLAY"] = display
        self.processes = []

    def qt_environment(self, variables):
        """Qt's variables for the next programs, as Wine passes them on."""
        for name, value in variables.items():
            self.env["WINE" + name] = value

    def start(self, program, *args, timeout=PROGRAM_TIMEOUT, **popen):
        """Starts a Windows program (a Linux path or a Windows one)."""
        popen.setdefault("stdout", subprocess.PIPE)
        popen.setdefault("stderr", subprocess.STDOUT)
        process = subprocess.Popen(["timeout", "-k", "5", str(timeout), WINE, program, *args], env=self.env,
                                   **popen)
        self.processes.append(process)
        return process

    def run(self, program, *args, timeout=PROGRAM_TIMEOUT):
        process = self.start(program, *args, timeout=timeout, text=True)
        output, _ = process.communicate()
        return process.returncode, output

    def reg_query(self, key, value=None):
        """The data of a registry value, or None when there is none."""
        args = ["reg", "query", key] + (["/v", value] if value else [])
        status, output = self.run(*args, timeout=60)
        if status != 0:
            return None
        if value is None:
            return output
        for line in output.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) >= 2 and parts[0].lower() == value.lower() and parts[1].startswith("REG_"):
                return parts[2] if len(parts) == 3 else ""
        return None

    def drive_c(self, *parts):
        return os.path.join(self.path, "drive_c", *parts)

    def wait_idle(self):
        """Waits for every program of the prefix to end."""
        _wait_server(self.env)

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
            if process.stdout:
                process.stdout.close()
        _wait_server(self.env, kill=True)
        shutil.rmtree(self.root, ignore_errors=True)


@contextlib.contextmanager
def prefix(template, **options):
    made = Prefix(template, **options)
    try:
        yield made
    finally:
        made.close()


def start_openbox(env, timeout=60):
    """openbox on env's display, returned once it manages the display. It
    sets _NET_SUPPORTING_WM_CHECK before it reads the windows already there
    and takes over the screen's events; its start-up command runs after
    that, so a window mapped once the command has run is managed."""
    folder = tempfile.mkdtemp(prefix="druvelle-openbox-")
    ready = os.path.join(folder, "ready")
    try:
        manager = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + shlex.quote(ready)], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + timeout
        while not os.path.exists(ready):
            if manager.poll() is not None or time.monotonic() > deadline:
                harness.stop(manager)
                raise RuntimeError("openbox did not start on %s" % env.get("DISPLAY"))
            time.sleep(0.02)
        return manager
    finally:
        shutil.rmtree(folder, ignore_errors=True)


@contextlib.contextmanager
def private_display():
    """A private Xvfb display with openbox for the run: Wine draws native
    windows on an X display even for a program that shows none, a test's
    windows must not appear on the desktop of whoever runs the tests, and
    without a window manager Wine takes two seconds over every hide of a
    window."""
    xvfb, display = harness.start_xvfb("800x600x24")
    try:
        manager = start_openbox(dict(os.environ, DISPLAY=display))
    except BaseException:
        harness.stop(xvfb)
        raise
    try:
        yield display
    finally:
        for process in (manager, xvfb):
            process.terminate()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--template", required=True, help="the template prefix, made when missing")
    parser.add_argument("--path", action="append", default=[], help="a folder of DLLs the program loads")
    parser.add_argument("program")
    parser.add_argument("args", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    qt = {name: value for name, value in os.environ.items() if name.startswith("QT_")}
    # The platform plugin a test has under Wine, when not the one it names.
    if os.environ.get("DRUVELLE_WINE_QPA_PLATFORM"):
        qt["QT_QPA_PLATFORM"] = os.environ["DRUVELLE_WINE_QPA_PLATFORM"]
    with private_display() as display, prefix(options.template, dll_folders=options.path, display=display) as made:
        made.qt_environment(qt)
        # QTest writes its results to standard error when it has no console.
        made.env["WINEQT_FORCE_STDERR_LOGGING"] = "1"
        process = made.start(options.program, *options.args, stdout=None, stderr=None)
        status = process.wait()
        if status == 124:
            print("wine.py: %s did not end within %d s (a dialog waiting for a click?)"
                  % (options.program, PROGRAM_TIMEOUT), file=sys.stderr)
        elif status != 0:
            print("wine.py: %s ended with status %d (0x%08x)" % (options.program, status, status & 0xffffffff),
                  file=sys.stderr)
        return status


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
