"""The Debian package is whole: CPack builds it, dpkg-deb unpacks it into a
temporary root, and the unpacked program shows its main window with nothing
taken from the build tree. Its desktop entry, metainfo and the package itself
pass Debian's and AppStream's checks.

    test_package.py CPACK CPackConfig.cmake
"""

import configparser
import glob
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import harness
from harness import MAIN_TITLE, wait_for

APP_ID = "example.lumivex.Druvelle"
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CPACK = None
CPACK_CONFIG = None


# The checkers' reports are read line by line: they run in a locale that
# every Debian system has, whatever the developer's own.
TOOLS_ENV = dict({name: value for name, value in os.environ.items() if name != "LANGUAGE"},
                 LANG="C.UTF-8", LC_ALL="C.UTF-8")


def run(*command, **options):
    return subprocess.run(command, capture_output=True, encoding="utf-8", errors="replace", env=TOOLS_ENV,
                          timeout=options.pop("timeout", 120), **options)


def png_size(path):
    with open(path, "rb") as picture:
        header = picture.read(24)
    return struct.unpack(">II", header[16:24])


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="druvelle-package-")
        made = run(CPACK, "-G", "DEB", "--config", CPACK_CONFIG, "-B", cls.work, timeout=300)
        if made.returncode != 0:
            shutil.rmtree(cls.work, ignore_errors=True)
            raise AssertionError("cpack failed:\n" + made.stdout + made.stderr)
        cls.deb = glob.glob(os.path.join(cls.work, "druvelle_*.deb"))[0]
        cls.root = os.path.join(cls.work, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True, timeout=60)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def installed(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def test_unpacked_program_starts_without_the_build_tree(self):
        program = self.installed("/usr/bin/druvelle")
        with open(program, "rb") as binary:
            contents = binary.read()
        # No run path, resource or file name that leads back to where it was built.
        build_tree = os.path.dirname(os.path.abspath(CPACK_CONFIG))
        for tree in (build_tree, SOURCE):
            self.assertNotIn(tree.encode(), contents, "the program names " + tree)
        self.assertIn(", stripped", run("file", "-L", program).stdout)

        desktop = harness.Desktop(program)
        self.addCleanup(desktop.close)
        process = subprocess.Popen([program], env=desktop.env, cwd=desktop.root, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
        desktop.processes.append(process)
        desktop.wait_window(MAIN_TITLE, process.pid)
        # The one setting is kept where the manual page says.
        wait_for(lambda: os.path.exists(os.path.join(desktop.config, "Lumivex", "druvelle.conf")),
                 "the settings file")

    def test_programs_carry_no_run_path(self):
        # The loader finds every library in the system's folders; a run path
        # would send it elsewhere first, and an empty entry in one means the
        # working directory.
        build_tree = os.path.dirname(os.path.abspath(CPACK_CONFIG))
        for program in (self.installed("/usr/bin/druvelle"), os.path.join(build_tree, "src", "druvelle")):
            dynamic = run("readelf", "--dynamic", program).stdout
            self.assertIn("NEEDED", dynamic, program)
            self.assertNotRegex(dynamic, r"\((RPATH|RUNPATH)\)", program)

    def test_desktop_entry_and_metainfo_validate(self):
        entry = self.installed("/usr/share/applications/%s.desktop" % APP_ID)
        checked = run("desktop-file-validate", entry)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))

        metainfo = self.installed("/usr/share/metainfo/%s.metainfo.xml" % APP_ID)
        checked = run("appstreamcli", "validate", "--no-net", "--no-color", metainfo)
        report = checked.stdout + checked.stderr
        self.assertEqual(checked.returncode, 0, report)
        self.assertEqual([line for line in report.splitlines() if line[:2] in ("E:", "W:")], [], report)

        # The icon and the program the entry names are in the package.
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entry)
        icon = parser["Desktop Entry"]["Icon"]
        self.assertTrue(glob.glob(self.installed("/usr/share/icons/hicolor/*/apps/%s.png" % icon)))
        self.assertTrue(os.access(self.installed("/usr/bin/" + parser["Desktop Entry"]["Exec"]), os.X_OK))
        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("launchable"), os.path.basename(entry))
        # The screenshots are the ones in docs/, at their sizes.
        images = component.findall("screenshots/screenshot/image")
        self.assertEqual(len(images), 2)
        for image in images:
            local = os.path.join(SOURCE, "docs", image.text.rsplit("/", 1)[1])
            self.assertEqual(png_size(local), (int(image.get("width")), int(image.get("height"))), local)

    def test_lintian_finds_no_error_or_warning(self):
        checked = run("lintian", "--fail-on", "error,warning", self.deb, timeout=240)
        report = checked.stdout + checked.stderr
        self.assertEqual([line for line in report.splitlines() if line[:2] in ("E:", "W:")], [], report)
        self.assertEqual(checked.returncode, 0, report)


if __name__ == "__main__":
    CPACK = sys.argv.pop(1)
    CPACK_CONFIG = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
