"""Two clones of the checkout's last commit, in folders of different names,
built one after the other without a compiler cache, give the same Debian
package bit for bit. When they do not, says which member of the package
differs and, inside it, which files, and for a program which of its ELF
sections.

    test_reproducible.py SOURCE_DIR CMAKE CPACK
"""

import hashlib
import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest

SOURCE, CMAKE, CPACK = sys.argv[1:4]
del sys.argv[1:4]
# The folders differ in name and length, so a path that reaches the package
# changes its bytes and its layout.
CLONES = ("a", "second-clone-in-a-longer-folder")


def sha(data):
    return hashlib.sha256(data).hexdigest()[:16]


def ar_members(path):
    """The members of a Debian package (an ar archive): name -> bytes."""
    members = {}
    with open(path, "rb") as archive:
        if archive.read(8) != b"!<arch>\n":
            raise AssertionError(path + " is not an ar archive")
        while True:
            header = archive.read(60)
            if len(header) < 60:
                break
            name = header[:16].decode().strip().rstrip("/")
            size = int(header[48:58])
            members[name] = (header, archive.read(size))
            if size % 2:
                archive.read(1)
    return members


def tar_entries(data):
    entries = {}
    with tarfile.open(fileobj=io.BytesIO(data)) as archive:
        for info in archive.getmembers():
            content = archive.extractfile(info).read() if info.isfile() else b""
            entries[info.name] = (info, content)
    return entries


def elf_sections(content, folder, name):
    """Section name -> bytes of an ELF file, read with objdump's table."""
    path = os.path.join(folder, name)
    with open(path, "wb") as elf:
        elf.write(content)
    table = subprocess.run(["objdump", "-h", path], capture_output=True, text=True).stdout
    sections = {}
    for line in table.splitlines():
        fields = line.split()
        if len(fields) >= 6 and fields[0].isdigit():
            size, offset = int(fields[2], 16), int(fields[5], 16)
            sections[fields[1]] = content[offset:offset + size]
    return sections


def differences(first, second, folder):
    """Lines naming what differs between two package files."""
    lines = []
    a, b = ar_members(first), ar_members(second)
    for member in sorted(set(a) | set(b)):
        if member not in a or member not in b:
            lines.append("member %s only in one package" % member)
            continue
        (header_a, data_a), (header_b, data_b) = a[member], b[member]
        if header_a != header_b:
            lines.append("member %s: ar header %r != %r" % (member, header_a, header_b))
        if data_a == data_b:
            continue
        lines.append("member %s: contents differ (%s != %s)" % (member, sha(data_a), sha(data_b)))
        if ".tar" not in member:
            continue
        entries_a, entries_b = tar_entries(data_a), tar_entries(data_b)
        for name in sorted(set(entries_a) | set(entries_b)):
            if name not in entries_a or name not in entries_b:
                lines.append("  %s only in one package" % name)
                continue
            (info_a, content_a), (info_b, content_b) = entries_a[name], entries_b[name]
            for field in ("mtime", "mode", "uid", "gid", "uname", "gname", "type", "linkname"):
                if getattr(info_a, field) != getattr(info_b, field):
                    lines.append("  %s: %s %r != %r" % (name, field, getattr(info_a, field),
                                                       getattr(info_b, field)))
            if content_a != content_b:
                lines.append("  %s: contents differ (%s != %s)" % (name, sha(content_a), sha(content_b)))
                if content_a.startswith(b"\x7fELF") and content_b.startswith(b"\x7fELF"):
                    sections_a = elf_sections(content_a, folder, "first.elf")
                    sections_b = elf_sections(content_b, folder, "second.elf")
                    for section in sorted(set(sections_a) | set(sections_b)):
                        if sections_a.get(section) != sections_b.get(section):
                            lines.append("    section %s differs" % section)
    return lines


class Reproducible(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="druvelle-repro-")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def build(self, name):
        clone = os.path.join(self.root, name)
        subprocess.run(["git", "clone", "--quiet", "--no-hardlinks", SOURCE, clone], check=True)
        build = os.path.join(clone, "build")
        env = dict(os.environ, CCACHE_DISABLE="1")  # a cached object would hide a difference
        env.pop("SOURCE_DATE_EPOCH", None)  # the build takes it from the last commit
        for command in ([CMAKE, "-S", clone, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                         "-DBUILD_TESTING=OFF"],
                        [CMAKE, "--build", build, "--target", "druvelle", "druvelle_docs"],
                        [CPACK, "-G", "DEB"]):
            result = subprocess.run(command, cwd=build if command[0] == CPACK else clone, env=env,
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, " ".join(command) + "\n" + result.stdout[-3000:] +
                             result.stderr[-3000:])
        packages = [f for f in os.listdir(build) if f.endswith(".deb")]
        self.assertEqual(len(packages), 1, packages)
        return os.path.join(build, packages[0])

    def test_two_clones_build_the_same_package(self):
        first = self.build(CLONES[0])
        time.sleep(1.1)  # a later second at least, for anything that writes the time
        second = self.build(CLONES[1])
        with open(first, "rb") as a, open(second, "rb") as b:
            first_bytes = a.read()
            same = first_bytes == b.read()
        if same:
            print("identical: %s (%d bytes)" % (sha(first_bytes), len(first_bytes)))
            return
        report = differences(first, second, self.root)
        self.fail("the two packages differ:\n" + "\n".join(report))


if __name__ == "__main__":
    unittest.main(verbosity=2)
