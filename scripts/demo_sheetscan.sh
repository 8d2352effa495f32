#!/usr/bin/env bash
# demo_sheetscan.sh TOOL_DIR WORK_DIR
# Scans the sample sheets of WORK_DIR (1-bit BMP files next to the template
# wzorzec.bmp) with sheetscan through SANE's pnm file-reader backend, one
# sheet per run as from a flatbed, in WORK_DIR/sheetscan, and shows the results.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 TOOL_DIR WORK_DIR" >&2
  exit 2
fi
tool_dir=$(cd "$1" && pwd)
work=$(cd "$2" && pwd)
run=$work/sheetscan
rm -rf "$run"
mkdir -p "$run/sane.d" "$run/input"
cp "$work/wzorzec.bmp" "$run/"
echo pnm > "$run/sane.d/dll.conf"

sheets=()
for sheet in "$work"/*.bmp; do
  case "$(basename "$sheet")" in wzorzec.bmp | scanned.bmp) continue ;; esac
  [ -f "$sheet" ] && sheets+=("$sheet")
done
if [ ${#sheets[@]} -eq 0 ]; then
  for seed in 1 2 3; do
    "$tool_dir/sheetgen" sheet "$run/input/sheet$seed.bmp" --seed "$seed" > /dev/null
    sheets+=("$run/input/sheet$seed.bmp")
  done
fi

echo "sheetscan demo: ${#sheets[@]} sheet(s) through SANE's pnm backend in $run"
start=$(date +%s%N)
for sheet in "${sheets[@]}"; do
  pbm=$run/input/$(basename "${sheet%.bmp}").pbm
  "$tool_dir/bmp2pbm" "$sheet" "$pbm"
  echo "--- scanning $(basename "$sheet")"
  (cd "$run" && SANE_CONFIG_DIR="$run/sane.d" SHEETSCAN_DEVICE=pnm:0 SHEETSCAN_OPTIONS="filename=$pbm" \
    "$tool_dir/sheetscan" "$tool_dir" < /dev/null)
done
end=$(date +%s%N)
echo "--- $(( (end - start) / 1000000 / ${#sheets[@]} )) ms per sheet (conversion to PBM, start, scan, recognition, PNG copy)"
echo "--- lastRecordNumber.txt: $(cat "$run/lastRecordNumber.txt")"
echo "--- records.txt (first 100 characters of each line):"
cut -c1-100 "$run/records.txt"
echo "--- PNG copies:"
ls "$run"/skaner*.png
