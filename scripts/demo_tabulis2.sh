#!/usr/bin/env bash
# Writes a sample Windows-1250 exam protocol and an additional student list
# into the work directory and runs tabulis2 on them.
# Usage: demo_tabulis2.sh <tool-dir> <work-dir>
set -euo pipefail

if (($# != 2)); then
  echo "usage: $0 <tool-dir> <work-dir>" >&2
  exit 2
fi
tool_dir=$1
work_dir=$2
mkdir -p "$work_dir"

# Lines end with CR LF; Polish letters are written in UTF-8 here and converted.
write_cp1250() {
  sed 's/$/\r/' | iconv -f UTF-8 -t WINDOWS-1250 >"$1"
}

columns="numerProtokolu;kodPrzedmiotu;nazwaPrzedmiotu;numerAlbumu;numerOsoby;nazwisko;imie;rokStudiow;standard;nazwaGrupy;czyZalega;termin;ocena;numerSkaliOcen"

write_cp1250 "$work_dir/egzamin.txt" <<EOT
[Naglowek]
TypEgzaminu=PIERWSZY TERMIN
Rok=2025/2026
Semestr=zimowy
Wykladowca=dr hab. Józef Żółtowski
Id_pracownicy=4711
DataEgzaminu=2026-01-30
RodzajStudiow=stacjonarne
FormaStudiow=dzienne
DaneRekordu=$columns
[ListaStudentow]
2026101;MAT-1;Analiza matematyczna;100001;500001;Nowak;Anna;1;S1;G1;N;1;db;1
2026101;MAT-1;Analiza matematyczna;100002;500002;Wiśniewska;Łucja;1;S1;G1;T;1;+dst;1
2026101;MAT-1;Analiza matematyczna;100003;500003;Kowalczyk;Piotr;1;S1;G2;N;1;bdb;2
2026101;MAT-1;Analiza matematyczna;100004;500004;Ząbek;Świętosław;1;S1;G2;N;1;;1
EOT

write_cp1250 "$work_dir/lista.txt" <<EOT
[Naglowek]
DaneRekordu=$columns
[ListaStudentow]
;MAT-1;Analiza matematyczna;100004;500004;Ząbek;Świętosław;1;S1;G2;N;1;dst;1
;MAT-1;Analiza matematyczna;100009;500009;Dąbrowski;Jan;2;S1;G3;N;1;ndst;1
EOT

status=0
"$tool_dir/tabulis2" "$work_dir/egzamin.txt" "$work_dir/lista.txt" || status=$?
echo "tabulis2 exit code: $status"
ls -l "$work_dir"/*.xls 2>/dev/null || true
exit "$status"
