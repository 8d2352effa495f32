#!/usr/bin/env bash
# The whole test suite: release build with every test, the Debian packages
# (scripts/test_packages.sh), then the unit tests and fuzz targets again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/build.sh
bash scripts/check_format.sh
ctest --test-dir build/release --output-on-failure -j"$jobs" -LE sane
# SANE's test backend now and then hangs in its own sane_cancel (see label_sane_tests in
# cmake/ProjectTargets.cmake): the tests that drive it get three tries.
ctest --test-dir build/release --output-on-failure -j"$jobs" -L sane --repeat until-pass:3
bash scripts/test_packages.sh

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DSANITIZE=ON -DBUILD_FUZZERS=ON -DBUILD_BENCHMARKS=OFF -DFUZZ_SECONDS=15 >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize -L 'unit|fuzz' --output-on-failure -j"$jobs"
