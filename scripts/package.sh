#!/usr/bin/env bash
# Builds the Debian packages of the suite into build/release/packages/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
rm -rf build/release/packages
(cd build/release && cpack -G DEB >/dev/null)
ls build/release/packages/*.deb
