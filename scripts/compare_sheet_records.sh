#!/usr/bin/env bash
# Reads the same generated sheets with two builds of sheetread and compares their records,
# standard output and log byte for byte. Sheets N = 1 to COUNT are `sheetgen sheet --seed S`
# with S = FIRST_SEED + N - 1 (FIRST_SEED 1 by default; scanner shift, turn, scale, specks), plus
# any extra sheetgen arguments given after COUNT; they are written as PNG, BMP and TIFF in turn.
# usage: compare_sheet_records.sh OLD_TOOL_DIR NEW_TOOL_DIR COUNT [SHEETGEN_ARGS...]
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 OLD_TOOL_DIR NEW_TOOL_DIR COUNT [SHEETGEN_ARGS...]" >&2
  exit 2
fi
old_dir=$(cd "$1" && pwd)
new_dir=$(cd "$2" && pwd)
count=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/sheets"
"$new_dir/sheetgen" template "$work/sheets/wzorzec.bmp"
formats=(png bmp tif)
first_seed=${FIRST_SEED:-1}
for n in $(seq 1 "$count"); do
  name=$(printf 'skaner%04d.%s' "$n" "${formats[n % 3]}")
  "$new_dir/sheetgen" sheet "$work/sheets/$name" --seed "$((first_seed + n - 1))" "$@" >/dev/null
done
echo "$count" > "$work/sheets/lastRecordNumber.txt"

for build in old new; do
  cp -r "$work/sheets" "$work/$build"
  dir_var=${build}_dir
  (cd "$work/$build" && "${!dir_var}/sheetread" "${!dir_var}" > stdout.txt)
done

status=0
for file in records.txt stdout.txt log.txt; do
  if cmp -s "$work/old/$file" "$work/new/$file"; then
    echo "compare: $file identical ($(wc -l < "$work/new/$file") lines)"
  else
    echo "compare: $file differs:" >&2
    diff "$work/old/$file" "$work/new/$file" | head -20 >&2 || true
    status=1
  fi
done
echo "compare: $(wc -l < "$work/new/records.txt") records, $(grep -c 'FAILURE' "$work/new/stdout.txt" || true) failures"
exit $status
