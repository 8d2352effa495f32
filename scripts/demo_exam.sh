#!/usr/bin/env bash
# A whole multiple-choice exam on sample data: a protocol of 12 students, the answer key, one
# coded form per student (two variants) with the sheet map, the forms filled in as students do
# (painted on poppler's renderings with PIL: blanks, double marks, one sheet unreadable), one
# copier PDF through sheetimport and sheetread, the unreadable sheet keyed in as the review does,
# sheetscore, and tabulis2 putting the grades into the grade sheet.
# Usage: demo_exam.sh <tool-dir> <work-dir>; prints the grade sheet's path last.
set -euo pipefail

if (($# != 2)); then
  echo "usage: $0 <tool-dir> <work-dir>" >&2
  exit 2
fi
tool_dir=$1
work_dir=$2
helpers=$(cd "$(dirname "$0")/../recognisers/sheetscore/test_support" && pwd)
mkdir -p "$work_dir/skany"
cd "$work_dir"

columns="numerProtokolu;kodPrzedmiotu;nazwaPrzedmiotu;numerAlbumu;numerOsoby;nazwisko;imie;rokStudiow;standard;nazwaGrupy;czyZalega;termin;ocena;numerSkaliOcen"
surnames=(Nowak Wiśniewska Żółkiewski Dąbrowska Lis Kowalczyk Ząbek Łęcka Mazur Krawczyk Wójcik Kamińska)
names=(Anna Łucja Piotr Ewa Jan Marek Świętosław Zofia Adam Maria Tomasz Alicja)
{
  printf '%s\n' "[Naglowek]" "TypEgzaminu=PIERWSZY TERMIN" "Rok=2026/2027" "Semestr=zimowy" \
    "Wykladowca=dr Józef Żółtowski" "Id_pracownicy=4711" "DataEgzaminu=2027-01-20" \
    "RodzajStudiow=stacjonarne" "FormaStudiow=dzienne" "DaneRekordu=$columns" "[ListaStudentow]"
  for i in "${!surnames[@]}"; do
    echo "2027001;FIZ-1;Fizyka;$((300001 + i));$((800001 + i));${surnames[$i]};${names[$i]};1;S1;G1;N;1;;1"
  done
} | sed 's/$/\r/' | iconv -f UTF-8 -t WINDOWS-1250 >protokol.txt

cat >klucz.txt <<'EOT'
# Fizyka I, egzamin 2027-01-20
pytania = 20
ujemne = 0.5
anulowane = 7
progi = 50 dst, 60 +dst, 70 db, 80 +db, 90 bdb
wariant 0 = A C E B BD A C D E A B C D E A B C D E A
wariant 1 = E D C B AE E D C B A E D C B A E D C B A
EOT

"$tool_dir/sheetform" forms karty.pdf --students protokol.txt --variants 2 --title "Fizyka I, 2027-01-20" \
  >/dev/null
"$tool_dir/sheetform" template skany/wzorzec.bmp >/dev/null
"$tool_dir/exam_fixture" marks >marks.json
/usr/bin/python3 "$helpers/exam_sheets.py" marks.json karty.pdf karty.csv 11 kopiarka.pdf narysowane.json 20 \
  skany/poprawki.txt klucz.txt
(
  cd skany
  "$tool_dir/sheetimport" ../kopiarka.pdf
  "$tool_dir/sheetread" "$tool_dir" >/dev/null || true
  "$tool_dir/sheetscore" --key ../klucz.txt --map ../karty.csv
) >&2
"$tool_dir/tabulis2" protokol.txt skany/wyniki/oceny.txt >&2
echo "$work_dir/protokol_2027001.xls"
