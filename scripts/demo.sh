#!/usr/bin/env bash
# The main job on sample data the project makes itself: builds the suite,
# then runs each program in demo-run/ and shows what it wrote.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
tool_dir=$PWD/build/release/bin
work=$PWD/demo-run
rm -rf "$work" && mkdir -p "$work"
echo "demo: programs built in $tool_dir:"
ls "$tool_dir"
