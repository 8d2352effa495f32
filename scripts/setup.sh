#!/usr/bin/env bash
# Installs every Debian package the project needs (Debian 12, run as root).
# Quick: does nothing when all packages are already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format git ccache
  clang libclang-rt-14-dev python3-clang-14
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libtiff-dev libtiff-tools libicu-dev libleptonica-dev libjpeg-dev
  libsane-dev libsane1 sane-utils
  libreoffice-calc-nogui libreoffice-script-provider-python libreoffice-dev poppler-utils
  python3 python3-uno python3-xlrd locales
  lintian man-db file gdb strace
  libcairo2-dev fonts-dejavu-core chromium libcpp-httplib-dev
  python3-pil python3-numpy python3-scipy
  libpoppler-private-dev img2pdf python3-pikepdf
  libxlsxwriter-dev python3-openpyxl
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The office engine that tabulis2 starts runs under pl_PL.CP1250, so that CODE
# gives Windows-1250 codes as Excel on a Polish Windows does; the tests also run
# tabulis2 under pl_PL.UTF-8.
for charset in CP1250 UTF-8; do
  if ! locale -a 2>/dev/null | grep -qix "pl_PL.${charset//-/}"; then
    echo "setup: creating the locale pl_PL.$charset"
    "${sudo_cmd[@]}" localedef -i pl_PL -f "$charset" "pl_PL.$charset"
  fi
done
