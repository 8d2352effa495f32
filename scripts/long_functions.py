#!/usr/bin/python3
"""Lists the production functions longer than a limit (60 lines unless --limit says otherwise).

A function's length runs from the first line of its definition to its closing brace, lambdas
inside it included. Production code is every source of the repository outside tests, test
helpers, fuzz targets and benchmarks. The sources are parsed with libclang (python3-clang-14)
with the flags of the build's compile_commands.json, so templates and macros are seen as the
compiler sees them.

Usage: scripts/long_functions.py [--root DIR] [--build build/release] [--limit 60] [FOLDER ...]
Prints one line per function, "LINES path:line name", longest first; exits 1 when it printed any.
"""

import argparse
import json
import multiprocessing
import os
import shlex
import sys

import clang.cindex as cindex

cindex.Config.set_library_file("/usr/lib/llvm-14/lib/libclang.so.1")

FUNCTION_KINDS = {
    cindex.CursorKind.FUNCTION_DECL,
    cindex.CursorKind.CXX_METHOD,
    cindex.CursorKind.CONSTRUCTOR,
    cindex.CursorKind.DESTRUCTOR,
    cindex.CursorKind.CONVERSION_FUNCTION,
    cindex.CursorKind.FUNCTION_TEMPLATE,
}


def is_production(relative):
    parts = relative.split(os.sep)
    name = parts[-1]
    if parts[0] in ("build", "testsupport") or "test_support" in parts or "fuzz" in parts:
        return False
    return not (name.endswith("_test.cpp") or name.endswith("_benchmark.cpp"))


def compile_arguments(entry):
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    kept = []
    skip = False
    for argument in arguments[1:]:
        if skip:
            skip = False
        elif argument in ("-o", "-c"):
            skip = argument == "-o"
        elif argument != entry["file"] and not argument.endswith(".cpp"):
            kept.append(argument)
    return kept


def long_functions(root, entry, limit):
    found = {}
    index = cindex.Index.create()
    unit = index.parse(entry["file"], args=compile_arguments(entry))
    pending = [unit.cursor]
    while pending:
        cursor = pending.pop()
        location = cursor.location.file
        if location is not None:
            relative = os.path.relpath(os.path.realpath(location.name), root)
            if relative.startswith("..") or not is_production(relative):
                continue
        if cursor.kind in FUNCTION_KINDS and cursor.is_definition():
            extent = cursor.extent
            lines = extent.end.line - extent.start.line + 1
            if lines > limit:
                name = cursor.semantic_parent.spelling + "::" + cursor.spelling \
                    if cursor.semantic_parent is not None and \
                    cursor.semantic_parent.kind != cindex.CursorKind.TRANSLATION_UNIT \
                    else cursor.spelling
                found[(relative, extent.start.line)] = (lines, name)
            continue
        pending.extend(cursor.get_children())
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."),
                        help="the repository (default: the one holding this script)")
    parser.add_argument("--build", default="build/release",
                        help="the build directory with compile_commands.json, under the root")
    parser.add_argument("--limit", type=int, default=60)
    parser.add_argument("folders", nargs="*")
    options = parser.parse_args()
    root = os.path.realpath(options.root)
    with open(os.path.join(root, options.build, "compile_commands.json")) as commands:
        entries = json.load(commands)
    chosen = []
    for entry in entries:
        relative = os.path.relpath(os.path.realpath(entry["file"]), root)
        if relative.startswith("..") or not is_production(relative):
            continue
        if options.folders and not any(
                relative.startswith(folder.rstrip("/") + "/") for folder in options.folders):
            continue
        chosen.append((root, entry, options.limit))
    found = {}
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        for part in pool.starmap(long_functions, chosen):
            found.update(part)
    for (path, line), (lines, name) in sorted(found.items(), key=lambda i: (-i[1][0], i[0])):
        print(f"{lines:4d} {path}:{line} {name}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
