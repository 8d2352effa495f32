#!/usr/bin/env python3
"""Tests of long_functions.py on a small repository with a compile_commands.json of its own."""

import json
import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "long_functions.py")


def function(name, lines):
    """The text of a function definition exactly `lines` lines long, with a lambda inside."""
    body = ["    int sum = 0;", "    auto add = [&](int v) {", "        sum += v;", "    };"]
    body += ["    add(%d);" % i for i in range(lines - len(body) - 4)]
    return "\n".join(["int %s()" % name, "{"] + body + ["    return sum;", "}"])


def run_script(files, *arguments):
    """The exit status and output of the script over a repository holding `files`."""
    with tempfile.TemporaryDirectory() as root:
        commands = []
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text + "\n")
            if path.endswith(".cpp"):
                commands.append({"directory": root, "file": os.path.join(root, path),
                                 "command": "clang++ -std=c++20 -I%s -c %s" % (root, path)})
        os.makedirs(os.path.join(root, "build"))
        with open(os.path.join(root, "build", "compile_commands.json"), "w") as file:
            json.dump(commands, file)
        done = subprocess.run([SCRIPT, "--root", root, "--build", "build", *arguments],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


class LongFunctions(unittest.TestCase):
    def test_lists_the_functions_past_the_limit_longest_first(self):
        files = {
            "shapes/area.cpp": "\n".join([function("fits", 60), function("tooLong", 61),
                                          function("longest", 75)]),
            "shapes/area.h": "struct Area {\n" + function("inHeader", 62) + "\n};",
            "shapes/volume.cpp": '#include "shapes/area.h"\n' + function("volume", 64),
        }
        self.assertEqual(run_script(files), (1, "  75 shapes/area.cpp:122 longest\n"
                                                "  64 shapes/volume.cpp:2 volume\n"
                                                "  62 shapes/area.h:2 Area::inHeader\n"
                                                "  61 shapes/area.cpp:61 tooLong\n"))

    def test_leaves_out_tests_test_helpers_fuzz_targets_and_benchmarks(self):
        long = function("long", 80)
        files = {name: long for name in ("shapes/area_test.cpp", "shapes/area_e2e_test.cpp",
                                         "shapes/shapes_benchmark.cpp",
                                         "shapes/test_support/corners.cpp",
                                         "shapes/fuzz/area_fuzz.cpp", "testsupport/files.cpp")}
        self.assertEqual(run_script({**files, "shapes/area.cpp": function("fits", 60)}), (0, ""))

    def test_takes_the_limit_and_the_folders_asked_for(self):
        files = {"shapes/area.cpp": function("area", 30), "lines/length.cpp": function("length", 30)}
        self.assertEqual(run_script(files, "--limit", "29", "lines"),
                         (1, "  30 lines/length.cpp:1 length\n"))


if __name__ == "__main__":
    unittest.main()
