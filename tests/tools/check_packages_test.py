#!/usr/bin/env python3
"""scripts/check-packages over a small build tree of its own: a module whose
package the lists leave out, and one that nothing installed provides, must fail
the check by name; the same tree with the lists whole passes."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "scripts", "check-packages")

BUILD_FILE = """cmake_minimum_required(VERSION 3.25)
project(fixture C)
find_package(PkgConfig REQUIRED)
# pkg_check_modules(OLD REQUIRED quillomar-commented-out)
pkg_check_modules(CODEC REQUIRED IMPORTED_TARGET GLOBAL
                  libmd
                  zlib>=1.2)
find_package(ZLIB REQUIRED)
"""


class CheckPackagesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="quillomar-lists-")
        self.source = os.path.join(self.folder.name, "tree")
        os.makedirs(os.path.join(self.source, "sub"))
        with open(os.path.join(self.source, "CMakeLists.txt"), "w", encoding="utf-8") as out:
            out.write(BUILD_FILE)

    def tearDown(self):
        self.folder.cleanup()

    def check(self, packages, extra=""):
        if extra:
            with open(os.path.join(self.source, "sub", "CMakeLists.txt"), "w", encoding="utf-8") as out:
                out.write(extra)
        listed = os.path.join(self.folder.name, "packages.txt")
        with open(listed, "w", encoding="utf-8") as out:
            out.write("# what the fixture installs\n" + "\n".join(packages) + "\n")
        return subprocess.run([sys.executable, CHECK, "--source", self.source, "--lists", listed],
                              capture_output=True, text=True)

    def test_whole_lists_pass(self):
        result = self.check(["pkgconf", "libmd-dev", "zlib1g-dev", "cmake"])
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_module_whose_package_is_not_listed_is_named_with_the_package(self):
        result = self.check(["pkgconf", "zlib1g-dev"])
        self.assertEqual(result.returncode, 1)
        faults = result.stderr.splitlines()
        self.assertEqual(len(faults), 1, result.stderr)
        self.assertIn("pkg-config module libmd (CMakeLists.txt:5)", faults[0])
        self.assertIn("missing package libmd-dev", faults[0])

    def test_a_cmake_package_is_traced_to_the_files_its_find_module_found(self):
        result = self.check(["pkgconf", "libmd-dev"])
        self.assertEqual(result.returncode, 1)
        self.assertIn("CMake package ZLIB (CMakeLists.txt:8)", result.stderr)
        self.assertIn("missing package zlib1g-dev", result.stderr)
        self.assertIn("pkg-config module zlib (CMakeLists.txt:5)", result.stderr)

    def test_what_nothing_installed_provides_fails_by_name(self):
        result = self.check(["pkgconf", "libmd-dev", "zlib1g-dev"],
                            "pkg_search_module(GONE quillomar-no-such-module)\n"
                            "find_package(QuillomarNoSuchPackage CONFIG)\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("pkg-config module quillomar-no-such-module (sub/CMakeLists.txt:1): not found", result.stderr)
        self.assertIn("CMake package QuillomarNoSuchPackage (sub/CMakeLists.txt:2): not found", result.stderr)
        self.assertNotIn("commented-out", result.stderr)


if __name__ == "__main__":
    unittest.main()
