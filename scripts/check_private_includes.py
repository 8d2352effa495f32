#!/usr/bin/env python3
"""Fails when a file includes a header that is internal to a library it does not belong to.

usage: check_private_includes.py MANIFEST SOURCE_ROOT

MANIFEST is what cmake/LibraryHeaders.cmake writes: one line `KIND TARGET PATH` per library
(`library`, PATH its folder), per source (`source`) and per declared header (`public`,
`private`), paths from SOURCE_ROOT. Every C++ file that git tracks under SOURCE_ROOT is read.
A library's internal header may be included by the library's own sources and private headers
and by the test code beside it (*_test.cpp and *_benchmark.cpp in its folder, and whatever is in
its test_support/ and fuzz/). A public header includes only public headers, and every header
outside test_support/ and fuzz/ is declared by exactly one library.
"""

import collections
import posixpath
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
TEST_FOLDERS = ("test_support", "fuzz")


class Libraries:
    def __init__(self, manifest_lines):
        self.folder = {}
        self.sources = collections.defaultdict(set)
        self.headers = collections.defaultdict(list)  # header -> [(target, visibility)]
        for line in manifest_lines:
            if not line.strip():
                continue
            kind, target, path = line.split()
            path = posixpath.normpath(path)
            if kind == "library":
                self.folder[target] = path
            elif kind == "source":
                self.sources[target].add(path)
            else:
                self.headers[path].append((target, kind))

    def test_code_beside(self, path, target):
        folder = self.folder[target]
        directory, name = posixpath.split(path)
        if directory in (posixpath.join(folder, test) for test in TEST_FOLDERS):
            return True
        return directory == folder and name.endswith(("_test.cpp", "_benchmark.cpp"))

    def may_include_internal(self, path, target):
        if path in self.sources[target] or self.test_code_beside(path, target):
            return True
        return self.headers.get(path) == [(target, "private")]


def in_test_folder(path):
    return any(part in TEST_FOLDERS for part in path.split("/")[:-1])


def problems(libraries, files):
    """The offences of `files` ({path: text}), one line each."""
    found = []
    for header, owners in sorted(libraries.headers.items()):
        if len(owners) > 1:
            names = ", ".join(target for target, _ in owners)
            found.append(f"{header}: declared by more than one library ({names})")
    for path, text in sorted(files.items()):
        if path.endswith(".h") and path not in libraries.headers and not in_test_folder(path):
            found.append(f"{path}: header of no library (declare it with library_headers)")
        public = libraries.headers.get(path, [(None, None)])[0][1] == "public"
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = posixpath.normpath(match.group(1))
            owners = libraries.headers.get(included)
            if not owners or owners[0][1] != "private":
                continue
            target = owners[0][0]
            if public and libraries.headers[path][0][0] == target:
                found.append(f"{path}:{number}: public header includes {included}, "
                             f"internal to library {target}")
            elif not libraries.may_include_internal(path, target):
                found.append(f"{path}:{number}: includes {included}, internal to library {target}")
    return found


def tracked_files(root):
    listing = subprocess.run(["git", "-C", root, "ls-files", "-z", "*.cpp", "*.h"],
                             check=True, capture_output=True).stdout
    paths = [path for path in listing.decode().split("\0") if path]
    return {path: open(posixpath.join(root, path), encoding="utf-8").read() for path in paths}


def main(manifest, root):
    with open(manifest, encoding="utf-8") as lines:
        libraries = Libraries(lines)
    found = problems(libraries, tracked_files(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
