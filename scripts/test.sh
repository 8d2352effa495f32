#!/usr/bin/env bash
# The whole test suite: release build with every test, the Debian packages
# (scripts/test_packages.sh), then the unit tests and fuzz targets again under
# AddressSanitizer and UndefinedBehaviorSanitizer. Ends with the ten slowest tests, the
# skipped ones with their reasons, and the hangs that test cases reported, also those of
# attempts that were repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
logs=build/test-logs

# Every ctest run's output goes to the terminal and to $logs/NAME.log, each case's whole
# output to $logs/NAME.xml (JUnit).
run_ctest() {
  local name=$1
  shift
  ctest "$@" --output-junit "$PWD/$logs/$name.xml" 2>&1 | tee "$logs/$name.log"
}

# The ten slowest test cases of the runs so far, with their times, and the skipped ones with
# the reasons they gave (scripts/test_report.py).
print_slowest() {
  python3 scripts/test_report.py slowest "$logs"/*.log
  python3 scripts/test_report.py skipped "$logs"/*.xml
}

# Every hang a test case reports, repeated attempts included, with its stacks.
print_hangs() {
  [ -s "$TEST_HANG_LOG" ] || return 0
  echo "Hangs reported (stacks in $TEST_HANG_LOG):"
  grep '^HANG: ' "$TEST_HANG_LOG"
}

bash scripts/build.sh
rm -rf "$logs"
mkdir -p "$logs"
export TEST_HANG_LOG="$PWD/$logs/hangs.log"
# Printed however the run ends, keeping its status.
trap 'status=$?; print_slowest || true; print_hangs || true; exit $status' EXIT
bash scripts/check_format.sh
run_ctest release --test-dir build/release --output-on-failure -j"$jobs" -LE sane
# SANE's test backend now and then never returns from its own sane_cancel (see label_sane_tests
# in cmake/ProjectTargets.cmake): the tests that drive it get five tries.
run_ctest sane --test-dir build/release --output-on-failure -j"$jobs" -L sane --repeat until-pass:5
bash scripts/test_packages.sh

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DSANITIZE=ON \
  -DBUILD_FUZZERS=ON -DBUILD_BENCHMARKS=OFF -DFUZZ_SECONDS=15 >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_ctest sanitize --test-dir build/sanitize -L 'unit|fuzz' --output-on-failure -j"$jobs"
