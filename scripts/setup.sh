#!/usr/bin/env bash
# Installs every Debian package the project needs (Debian 12, run as root).
# Quick: does nothing when all packages are already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format git
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libtiff-dev libicu-dev
  libsane-dev libsane1 sane-utils
  libreoffice-calc-nogui libreoffice-script-provider-python libreoffice-dev
  python3 python3-uno
  lintian man-db file
  libcairo2-dev fonts-dejavu-core chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
