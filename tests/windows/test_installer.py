"""The installer under Wine: a silent install into a fresh prefix, the
program started from its Start-menu entry, and a silent uninstall that
leaves nothing of the program behind."""

import os
import subprocess

import winharness
from winharness import TIMEOUT, wait_for

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Druvelle"
INSTALL_DIR = r"C:\Program Files\Druvelle"
SHORTCUT = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Druvelle.lnk"


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


class Installer(winharness.WineTest):
    def unix(self, windows_path):
        drive, _, rest = windows_path.partition(":\\")
        assert drive.upper() == "C"
        return self.desktop.prefix.drive_c(*rest.split("\\"))

    def test_silent_install_start_and_uninstall(self):
        prefix = self.desktop.prefix
        # What the prefix holds before, except the temporary folders, which
        # Wine and the installer use as they like.
        def snapshot():
            return {path for path in files_under(prefix.drive_c())
                    if "\\Temp\\" not in "\\" + path.replace("/", "\\") + "\\"
                    and not path.lower().startswith(("users/root/temp", "windows/temp"))}
        before = snapshot()

        status, output = prefix.run(self.program, "/S", timeout=180)
        self.assertEqual(status, 0, output)
        prefix.wait_idle()
        program = self.unix(INSTALL_DIR + r"\druvelle.exe")
        for name in ("druvelle.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libstdc++-6.dll",
                     "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "platforms/qwindows.dll",
                     "styles/qwindowsvistastyle.dll", "imageformats/qjpeg.dll", "uninstall.exe"):
            self.assertTrue(os.path.isfile(os.path.join(os.path.dirname(program), name)), name + " not installed")
        self.assertTrue(os.path.isfile(self.unix(SHORTCUT)), "no Start-menu entry")
        self.assertEqual(prefix.reg_query(UNINSTALL_KEY, "DisplayName"), "Druvelle")
        self.assertEqual(prefix.reg_query(UNINSTALL_KEY, "Publisher"), "Lumivex")
        self.assertEqual(prefix.reg_query(UNINSTALL_KEY, "DisplayIcon"), INSTALL_DIR + r"\druvelle.exe,0")
        self.assertEqual(prefix.reg_query(UNINSTALL_KEY, "UninstallString"), '"%s\\uninstall.exe"' % INSTALL_DIR)
        self.assertTrue(prefix.reg_query(UNINSTALL_KEY, "DisplayVersion"))

        # Started as a user starts it, from the Start menu: its main window,
        # then File, Exit and Enter on the exit screen end it.
        launcher = prefix.start("start", "/wait", SHORTCUT, text=True)
        main = self.desktop.wait_kind("main")
        wait_for(lambda: self.desktop.stored_date(), "the stored date in the registry", TIMEOUT)
        self.desktop.activate(main)
        self.desktop.keys("alt+f")
        wait_for(lambda: len(self.desktop.xdotool("search", "--onlyvisible", "--name", ".*").split()) > 1,
                 "the File menu")
        self.desktop.keys("x")
        exit_screen = self.desktop.wait_kind("exit")
        self.desktop.activate(exit_screen)
        self.desktop.keys("Return")
        self.assertEqual(self.wait_exit(launcher), 0)
        prefix.wait_idle()

        # The uninstaller copies itself to the temporary folder and runs from
        # there: its end is the end of every program of the prefix.
        status, output = prefix.run(INSTALL_DIR + r"\uninstall.exe", "/S", timeout=120)
        self.assertEqual(status, 0, output)
        prefix.wait_idle()
        self.assertFalse(os.path.exists(os.path.dirname(program)), "the program's folder is left")
        self.assertEqual(sorted(snapshot() - before), [], "files left behind")
        self.assertIsNone(prefix.reg_query(UNINSTALL_KEY), "the Add/Remove Programs entry is left")
        self.assertIsNone(prefix.reg_query(r"HKCU\Software\Lumivex"), "the stored setting is left")


if __name__ == "__main__":
    winharness.main()
