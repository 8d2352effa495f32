#!/usr/bin/env bash
# Demo of the batch recogniser: draws a template and a small batch of sample
# sheets (bitmap, PNG and TIFF, one with ambiguous marks, one turned clockwise, one fed upside
# down, two that cannot be aligned, one number without an image) into WORK_DIR, runs sheetread
# there and shows records.txt.
# usage: demo_sheetread.sh TOOL_DIR WORK_DIR
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 TOOL_DIR WORK_DIR" >&2
  exit 2
fi
tool_dir=$(cd "$1" && pwd)
mkdir -p "$2"
cd "$2"
gen=$tool_dir/sheetgen

rm -f wzorzec.bmp lastRecordNumber.txt records.txt log.txt expected.txt skaner000[1-9].{bmp,png,tif}
"$gen" template wzorzec.bmp
"$gen" sheet skaner0001.bmp --seed 1 >> expected.txt
# Sheet 2 carries a few outlines gone over with a heavy pen: they read -1 (ambiguous).
answers=""
for q in $(seq 0 49); do
  case $((q % 9)) in 0) answers+="0h010" ;; 1 | 5) answers+="10000" ;; 2) answers+="00100" ;; 3) answers+="01000" ;; *) answers+="00001" ;; esac
done
"$gen" sheet skaner0002.png --seed 2 --answers "$answers" --numbers 101,202,3,4 >> expected.txt
"$gen" sheet skaner0003.tif --seed 3 >> expected.txt
"$gen" sheet skaner0004.bmp --seed 4 --black-first >> expected.txt
"$gen" sheet skaner0005.png --seed 5 --defect blot
"$gen" sheet skaner0007.bmp --seed 7 --defect missing-marker
"$gen" sheet skaner0008.png --seed 8 --turn -3 >> expected.txt
# Upside down, the second number's low boxes lie where markers are looked for: they stay empty.
"$gen" sheet skaner0009.png --turn 180 --numbers 300,320,5,7 \
  --answers "$(printf '1000001000001000001000001%.0s' $(seq 10))" >> expected.txt
echo 9 > lastRecordNumber.txt

echo "demo: sheetread in $PWD (sheets 1-4 readable, 2 with ambiguous marks, 5 blotted, 6 missing,"
echo "      7 without a marker, 8 turned 3 degrees clockwise, 9 upside down)"
"$tool_dir/sheetread" "$tool_dir"
echo "demo: records.txt:"
cat records.txt
if cut -d';' -f3- records.txt | cmp -s - expected.txt; then
  echo "demo: the six records carry exactly the answers and numbers drawn on the sheets"
else
  echo "demo: records.txt differs from the answers drawn (expected.txt)" >&2
  exit 1
fi
