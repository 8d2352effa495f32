#!/usr/bin/env bash
# The main job on sample data the project makes itself: builds the suite, then
#  1. draws a template and a batch of answer sheets and runs sheetread on them,
#  2. scans sheets with sheetscan through SANE's pnm file-reader backend,
#     and reviews the sheets of step 1 with sheetreview (annotated images and one page),
#  3. writes the grade sheets and the annex of a sample protocol with tabulis2,
#  4. prints a class set of answer sheets with sheetform (a PDF, its template and page 1 as a picture),
#  5. runs a whole exam: key, per-student forms, filled-in sheets, import, read, sheetscore, tabulis2.
# Everything lands in demo-run/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
tool_dir=$PWD/build/release/bin
work=$PWD/demo-run
rm -rf "$work" && mkdir -p "$work/sheets" "$work/protocols" "$work/forms" "$work/exam"

echo "=== sheetread ==="
bash scripts/demo_sheetread.sh "$tool_dir" "$work/sheets"
echo "=== sheetscan ==="
bash scripts/demo_sheetscan.sh "$tool_dir" "$work/sheets"
echo "=== sheetreview ==="
page=$(cd "$work/sheets" && "$tool_dir/sheetreview" "$tool_dir")
echo "=== tabulis2 ==="
bash scripts/demo_tabulis2.sh "$tool_dir" "$work/protocols"
echo "=== sheetform ==="
form_paths=$(bash scripts/demo_sheetform.sh "$tool_dir" "$work/forms")
forms=$(sed -n 1p <<<"$form_paths")
form_page=$(sed -n 2p <<<"$form_paths")
echo "=== a whole exam: sheetscore and tabulis2 ==="
grades=$(bash scripts/demo_exam.sh "$tool_dir" "$work/exam")
echo "demo: all output is in $work"
echo "demo: the sheet review page (open it in a browser): $page"
echo "demo: answer sheets to print (PDF, 30 pages): $forms"
echo "demo: its first page as a picture: $form_page"
echo "demo: the exam's results: $work/exam/skany/wyniki/wyniki.xlsx"
echo "demo: the exam report, with each student's marked sheet (open it in a browser): $work/exam/skany/wyniki/raport/index.html"
echo "demo: the grade sheet with the exam's grades: $grades"
