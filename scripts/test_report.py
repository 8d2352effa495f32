#!/usr/bin/env python3
"""What scripts/test.sh reports at its end, from the logs of its ctest runs.

usage: test_report.py slowest LOG...     the ten slowest test cases of the ctest console logs
       test_report.py skipped JUNIT...   every skipped case with the reason it gave
Each file is named RUN.log or RUN.xml; RUN names the run in the report.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

# "12/300 Test #45: NAME ...   Passed    3.21 sec"; a parameterised case carries
# "  # GetParam() = VALUE" after its name, and VALUE may hold anything.
RESULT_LINE = re.compile(r"^ *\d+/\d+ Test +#\d+: (\S+) .* (\d+(?:\.\d+)?) sec$")

# gtest's "FILE:LINE: Skipped", followed by the text given to GTEST_SKIP.
SKIP_LINE = re.compile(r"^.*:\d+: Skipped$")


def run_name(path):
    return os.path.splitext(os.path.basename(path))[0]


def case_times(log_path):
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = RESULT_LINE.match(line.rstrip("\n"))
            if match:
                yield float(match.group(2)), match.group(1)


def slowest(log_paths, count=10):
    times = [(seconds, name, run_name(path))
             for path in log_paths for seconds, name in case_times(path)]
    times.sort(key=lambda entry: entry[0], reverse=True)
    lines = ["Ten slowest tests:"]
    lines += ["%9.2f s  %s (%s)" % entry for entry in times[:count]]
    return lines


# What ctest puts in place of a reason when the case's own output said it skipped.
CTEST_SKIP_MESSAGE = "SKIP_REGULAR_EXPRESSION_MATCHED"


def skip_reason(output, ctest_message):
    lines = (output or "").splitlines()
    for index, line in enumerate(lines):
        if SKIP_LINE.match(line):
            reason = lines[index + 1].strip() if index + 1 < len(lines) else ""
            if reason and not reason.startswith("[  SKIPPED ]"):
                return reason
            break
    if ctest_message and ctest_message != CTEST_SKIP_MESSAGE:
        return ctest_message
    return "no reason given"


def skipped_cases(junit_path):
    try:
        root = ElementTree.parse(junit_path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        yield "(%s unreadable: %s)" % (junit_path, error), ""
        return
    for case in root.iter("testcase"):
        skip = case.find("skipped")
        if skip is not None:
            yield case.get("name"), skip_reason(case.findtext("system-out"), skip.get("message"))


def skipped(junit_paths):
    entries = ["  %s (%s): %s" % (name, run_name(path), reason)
               for path in junit_paths for name, reason in skipped_cases(path)]
    return ["Skipped tests:"] + entries if entries else []


def main(arguments):
    commands = {"slowest": slowest, "skipped": skipped}
    if len(arguments) < 1 or arguments[0] not in commands:
        sys.stderr.write(__doc__)
        return 2
    # A shell pattern that matched nothing arrives as it stands.
    paths = [path for path in arguments[1:] if os.path.exists(path)]
    for line in commands[arguments[0]](paths):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
