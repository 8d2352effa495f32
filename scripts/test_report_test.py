#!/usr/bin/env python3
"""Tests of test_report.py, run as a program on logs written for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

REPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_report.py")

# Result lines as ctest prints them, each with the case name and seconds the list must show.
RESULT_LINES = {
    "APlainCase": (
        "  3/12 Test  #16: HeapMemoryTest.APageSizedBlockFreedIsReusedWithoutPageFaults "
        "......   Passed    0.05 sec",
        "HeapMemoryTest.APageSizedBlockFreedIsReusedWithoutPageFaults", 0.05),
    "AParameterisedCase": (
        " 10/12 Test #401: Variants/ScannedSheets.ReadAsClean/Grey600Dpi  # GetParam() = "
        "grey 600 dpi, sheets 1 to 10 ...........   Passed   31.20 sec",
        "Variants/ScannedSheets.ReadAsClean/Grey600Dpi", 31.2),
    "AParameterWithDotsAndSeconds": (
        " 11/12 Test #402: Names/ATemporaryName.IsHidden/AnotherFile  # GetParam() = "
        ".other.png 5 sec ... ***Failed   16.00 sec",
        "Names/ATemporaryName.IsHidden/AnotherFile", 16.0),
    "ATimedOutCase": (
        " 12/12 Test  #77: KitRun.TakesTheFeeder ..***Timeout  60.03 sec",
        "KitRun.TakesTheFeeder", 60.03),
}

CASE_OUTPUT = """[ RUN      ] {name}
../../platform/heap_memory_test.cpp:35: Skipped
{reason}
[  SKIPPED ] {name} (0 ms)
"""


def junit(cases):
    """A ctest JUnit file; cases are (name, skipped message or None, output)."""
    entries = []
    for name, message, output in cases:
        skipped = '<skipped message="%s"/>' % message if message is not None else ""
        status = "notrun" if message is not None else "run"
        entries.append('<testcase name="%s" status="%s">%s<system-out>%s</system-out>'
                       "</testcase>" % (name, status, skipped, output))
    return '<?xml version="1.0"?><testsuite>%s</testsuite>' % "".join(entries)


def run_report(command, files):
    with tempfile.TemporaryDirectory() as directory:
        paths = []
        for name, text in files.items():
            paths.append(os.path.join(directory, name))
            with open(paths[-1], "w", encoding="utf-8") as file:
                file.write(text)
        result = subprocess.run([sys.executable, REPORT, command] + paths,
                                capture_output=True, text=True, check=False)
    return result.returncode, result.stdout.splitlines()


class SlowestList(unittest.TestCase):
    def test_every_kind_of_result_line_is_listed_with_its_name_and_time(self):
        for case, (line, name, seconds) in RESULT_LINES.items():
            with self.subTest(case):
                status, lines = run_report("slowest", {"release.log": "noise\n" + line + "\n"})
                self.assertEqual(status, 0)
                self.assertEqual(lines, ["Ten slowest tests:",
                                         "%9.2f s  %s (release)" % (seconds, name)])

    def test_the_ten_slowest_of_all_runs_come_in_falling_order(self):
        logs = {"release.log": "", "sane.log": ""}
        for index in range(12):
            run = "release.log" if index % 2 else "sane.log"
            logs[run] += ("%2d/12 Test #%d: Cases/Table.Row/Case%d  # GetParam() = %d ... "
                          "  Passed   %d.50 sec\n" % (index + 1, index, index, index, index))
        status, lines = run_report("slowest", logs)
        self.assertEqual(status, 0)
        listed = [line.split()[2] for line in lines[1:]]
        self.assertEqual(listed, ["Cases/Table.Row/Case%d" % i for i in range(11, 1, -1)])
        self.assertTrue(lines[1].endswith("(release)"))
        self.assertTrue(lines[2].endswith("(sane)"))


class SkippedList(unittest.TestCase):
    def test_a_skipped_case_is_listed_with_the_reason_it_gave(self):
        name = "HeapMemoryTest.APageSizedBlockFreedIsReusedWithoutPageFaults"
        reason = "built with AddressSanitizer, whose allocator ignores mallopt"
        status, lines = run_report("skipped", {"sanitize.xml": junit([
            ("BitmapTest.Runs", None, "[       OK ] BitmapTest.Runs"),
            (name, "SKIP_REGULAR_EXPRESSION_MATCHED",
             CASE_OUTPUT.format(name=name, reason=reason))])})
        self.assertEqual(status, 0)
        self.assertEqual(lines, ["Skipped tests:", "  %s (sanitize): %s" % (name, reason)])

    def test_a_case_that_gave_no_reason_shows_what_ctest_knows(self):
        cases = {
            "ACaseWithoutText": ("SKIP_REGULAR_EXPRESSION_MATCHED",
                                 "x.cpp:3: Skipped\n[  SKIPPED ] A.B (0 ms)\n", "no reason given"),
            "AMissingProgram": ("Unable to find executable", "", "Unable to find executable"),
        }
        for case, (message, output, shown) in cases.items():
            with self.subTest(case):
                status, lines = run_report("skipped",
                                           {"release.xml": junit([("A.B", message, output)])})
                self.assertEqual(status, 0)
                self.assertEqual(lines, ["Skipped tests:", "  A.B (release): " + shown])

    def test_nothing_is_printed_when_no_case_was_skipped(self):
        status, lines = run_report("skipped",
                                   {"release.xml": junit([("A.B", None, "[       OK ] A.B")])})
        self.assertEqual((status, lines), (0, []))

    def test_a_file_cut_short_by_an_ended_run_is_named(self):
        status, lines = run_report("skipped", {"release.xml": "<testsuite><testcase"})
        self.assertEqual(status, 0)
        self.assertEqual(lines[0], "Skipped tests:")
        self.assertIn("release.xml unreadable", lines[1])


if __name__ == "__main__":
    unittest.main()
