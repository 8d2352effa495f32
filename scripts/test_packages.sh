#!/usr/bin/env bash
# The Debian packages: builds them, checks them with lintian (errors fail, the
# rest is shown), unpacks them into a temporary root, renders every man page
# and runs the unpacked programs on generated data:
#  - sheetread on a few sheets, one of them grey (read through the normalisation module),
#    gives the same records as the build tree's,
#  - sheetreview on them writes an image per sheet and the review page,
#  - tabulis2 on the sample protocol writes its workbooks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/package.sh >/dev/null
build_bin=$PWD/build/release/bin
debs=(build/release/packages/*.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

fail() {
  echo "test_packages: $*" >&2
  exit 1
}

for deb in "${debs[@]}"; do
  echo "--- $(basename "$deb")"
  dpkg-deb --field "$deb" Package Depends
  lintian --fail-on error --allow-root "$deb" || fail "lintian reports errors on $deb"
  dpkg-deb -x "$deb" "$root"
done

for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $(basename "$page"): $warnings"
done
for program in "$root"/usr/bin/*; do
  [ -e "$root/usr/share/man/man1/$(basename "$program").1.gz" ] ||
    fail "no man page for $(basename "$program")"
done

tool_dir=$root/usr/libexec/examgrading
PATH=$root/usr/bin:$PATH
for program in "$root"/usr/bin/*; do
  name=$(basename "$program")
  [[ "$("$name" --version)" == "$name (examgrading) "* ]] || fail "$name --version from PATH"
done

echo "--- sheetread: installed against the build tree"
sheets=$work/sheets
mkdir -p "$sheets"
(
  cd "$sheets"
  "$build_bin/sheetgen" template wzorzec.bmp
  "$build_bin/sheetgen" sheet skaner0001.bmp --seed 1 >/dev/null
  "$build_bin/sheetgen" sheet skaner0002.png --seed 2 >/dev/null
  "$build_bin/sheetgen" sheet skaner0003.tif --seed 3 >/dev/null
  "$build_bin/sheetgen" sheet grey.bmp --seed 4 >/dev/null
  /usr/bin/python3 -c 'from PIL import Image
Image.open("grey.bmp").convert("L").save("skaner0004.png", dpi=(300, 300))'
  rm grey.bmp
  echo 4 >lastRecordNumber.txt
)
cp -r "$sheets" "$work/sheets-build"
(cd "$sheets" && sheetread "$tool_dir" >/dev/null)
(cd "$work/sheets-build" && "$build_bin/sheetread" "$build_bin" >/dev/null)
[ "$(wc -l <"$sheets/records.txt")" -eq 4 ] || fail "installed sheetread: not 4 records"
cmp "$sheets/records.txt" "$work/sheets-build/records.txt" ||
  fail "installed sheetread: records differ from the build tree's"

echo "--- sheetreview: the same sheets"
(cd "$sheets" && sheetreview "$tool_dir" >/dev/null 2>&1)
for file in index.html skaner0001.png skaner0002.png skaner0003.png skaner0004.png; do
  [ -s "$sheets/review/$file" ] || fail "installed sheetreview wrote no review/$file"
done
echo "--- sheetreview --serve: the same sheets, one page over the loopback"
(cd "$sheets" && exec sheetreview --serve "$tool_dir" >"$work/serve.out" 2>/dev/null) &
serve_pid=$!
for _ in $(seq 100); do
  grep -q '^http://127.0.0.1:' "$work/serve.out" 2>/dev/null && break
  sleep 0.2
done
address=$(head -n 1 "$work/serve.out")
/usr/bin/python3 -c 'import sys, urllib.request; sys.exit(0 if "lang=\"pl\"" in urllib.request.urlopen(sys.argv[1], timeout=20).read().decode() else 1)' "$address" ||
  fail "installed sheetreview --serve answered no page at $address"
kill -TERM "$serve_pid"
wait "$serve_pid" || fail "installed sheetreview --serve did not end cleanly on SIGTERM"

echo "--- tabulis2: the sample protocol"
env -u TABULIS_OFFICE_PIPE \
  bash scripts/demo_tabulis2.sh "$root/usr/bin" "$work/protocols" >/dev/null
for workbook in egzamin_2026101.xls egzamin_2026101_aneks.xls; do
  [ "$(head -c 4 "$work/protocols/$workbook" | od -An -tx1 | tr -d ' ')" = d0cf11e0 ] ||
    fail "installed tabulis2 wrote no workbook $workbook"
done
echo "test_packages: all passed"
