#!/usr/bin/env python3
"""Tests of check_private_includes.py on a small repository made for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_private_includes.py")

# Library `shapes` in shapes/ with the interface shapes/area.h and the internal shapes/corner.h;
# program `app` in app/.
MANIFEST = """\
library shapes shapes
source shapes shapes/area.cpp
public shapes shapes/area.h
private shapes shapes/corner.h
private shapes shapes/edge.h
library app_lib app
source app_lib app/report.cpp
public app_lib app/report.h
"""

CLEAN_TREE = {
    "shapes/area.h": '#pragma once\nint area();\n',
    "shapes/corner.h": '#pragma once\n#include "shapes/edge.h"\n',
    "shapes/edge.h": '#pragma once\n',
    "shapes/area.cpp": '#include "shapes/area.h"\n#include "shapes/corner.h"\n',
    "shapes/corner_test.cpp": '#include "shapes/corner.h"\n',
    "shapes/shapes_benchmark.cpp": '#include "shapes/corner.h"\n',
    "shapes/test_support/corners.h": '#pragma once\n#include "shapes/corner.h"\n',
    "shapes/fuzz/corner_fuzz.cpp": '#include "shapes/corner.h"\n',
    "app/report.h": '#pragma once\n#include "shapes/area.h"\n',
    "app/report.cpp": '#include <vector>\n#include "app/report.h"\n#include "shapes/area.h"\n',
    "app/report_test.cpp": '#include "shapes/test_support/corners.h"\n',
}

# name: (files changed or added on the clean tree, the report expected)
CASES = {
    "another_library_includes_an_internal_header": (
        {"app/report.cpp": '#include "app/report.h"\n#include "shapes/corner.h"\n'},
        "app/report.cpp:2: includes shapes/corner.h, internal to library shapes\n"),
    "an_internal_header_included_with_angle_brackets": (
        {"app/report.cpp": '#include <shapes/edge.h>\n'},
        "app/report.cpp:1: includes shapes/edge.h, internal to library shapes\n"),
    "a_test_of_another_folder_includes_an_internal_header": (
        {"app/report_test.cpp": '\n#include "shapes/corner.h"\n'},
        "app/report_test.cpp:2: includes shapes/corner.h, internal to library shapes\n"),
    "a_public_header_includes_an_internal_header": (
        {"shapes/area.h": '#pragma once\n#include "shapes/corner.h"\n'},
        "shapes/area.h:2: public header includes shapes/corner.h, internal to library shapes\n"),
    "a_program_beside_the_library_includes_an_internal_header": (
        {"shapes/shapes_main.cpp": '#include "shapes/edge.h"\n'},
        "shapes/shapes_main.cpp:1: includes shapes/edge.h, internal to library shapes\n"),
    "a_header_that_no_library_declares": (
        {"shapes/volume.h": '#pragma once\n'},
        "shapes/volume.h: header of no library (declare it with library_headers)\n"),
}


def run_check(files, manifest=MANIFEST):
    """The exit status and output of the check on a git repository holding `files`."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        subprocess.run(["git", "init", "-q", root], check=True)
        subprocess.run(["git", "-C", root, "add", "."], check=True)
        manifest_path = os.path.join(root, "library_headers.txt")
        with open(manifest_path, "w", encoding="utf-8") as file:
            file.write(manifest)
        done = subprocess.run([sys.executable, CHECK, manifest_path, root], capture_output=True,
                              text=True)
        return done.returncode, done.stdout


class CheckPrivateIncludes(unittest.TestCase):
    def test_passes_a_tree_that_keeps_to_its_declarations(self):
        self.assertEqual(run_check(CLEAN_TREE), (0, ""))

    def test_names_file_line_and_header_of_each_offence(self):
        for name, (changes, report) in CASES.items():
            with self.subTest(name):
                self.assertEqual(run_check({**CLEAN_TREE, **changes}), (1, report))

    def test_fails_on_a_header_that_two_libraries_declare(self):
        manifest = MANIFEST + "public app_lib shapes/edge.h\n"
        self.assertEqual(run_check(CLEAN_TREE, manifest),
                         (1, "shapes/edge.h: declared by more than one library (shapes, app_lib)\n"))


if __name__ == "__main__":
    unittest.main()
