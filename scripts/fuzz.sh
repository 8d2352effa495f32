#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 600) from its seed files, two at a time, in the
# ASan/UBSan build; grown corpora stay in build/sanitize. Prints each target's closing figures.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSANITIZE=ON -DBUILD_FUZZERS=ON -DBUILD_BENCHMARKS=OFF -DFUZZ_SECONDS="$seconds" >/dev/null
cmake --build build/sanitize -j"$(nproc)"
log=build/sanitize/fuzz-$seconds.log
status=0
ctest --test-dir build/sanitize -L fuzz -j"$(nproc)" -V >"$log" 2>&1 || status=$?
# ctest -V prefixes every line with the test's number; name each number by its command.
awk '/Test command:/ { n = $1; sub(":", "", n); cmd = $4; sub(".*/", "", cmd); name[n] = cmd }
     /DONE +cov:/ { n = $1; sub(":", "", n); sub("^[0-9]+: ", ""); print name[n] ": " $0 }' "$log"
grep -E "tests passed|Failed|\*\*\*" "$log" | tail -20
echo "fuzz: full output in $log"
exit "$status"
