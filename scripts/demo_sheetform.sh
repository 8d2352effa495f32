#!/usr/bin/env bash
# Demo of the form printer: writes a class set of 30 coded answer sheets, serials 1 to 30 in two
# variants (forms.pdf, with their sheet map forms.csv), their template (wzorzec.bmp) and page 1
# rendered as a picture (forms-page1.png, with poppler's pdftoppm) into WORK_DIR, and prints the
# paths of the PDF and the picture, one per line.
# usage: demo_sheetform.sh TOOL_DIR WORK_DIR
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 TOOL_DIR WORK_DIR" >&2
  exit 2
fi
tool_dir=$(cd "$1" && pwd)
mkdir -p "$2"
cd "$2"

pdf=$("$tool_dir/sheetform" forms forms.pdf --serial --pages 30 --variants 2 \
  --title 'Fizyka I – egzamin, zażółć gęślą jaźń' | sed -n 1p)
"$tool_dir/sheetform" template wzorzec.bmp >/dev/null
pdftoppm -png -r 100 -f 1 -l 1 -singlefile forms.pdf forms-page1
echo "$pdf"
echo "$PWD/forms-page1.png"
