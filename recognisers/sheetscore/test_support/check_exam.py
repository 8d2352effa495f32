#!/usr/bin/env python3
"""Checks a whole exam's results against what was drawn on the sheets, by rules of its own:

  check_exam.py KEY.json DRAWN.json WYNIKI.csv GRADE_SHEET.xls

KEY.json: {"variants": {"0": ["A", "BD", ...]}, "penalty": p, "cancelled": [question numbers],
"thresholds": [[percent, grade], ...]}: all-or-nothing for several answers, cancelled questions
give everyone their point. Every student's points and grade in wyniki.csv equal those computed
here from the drawn marks; the misread sheet is listed as unassigned and its student has no
grade; the grade sheet, read with xlrd, holds every grade. Prints the figures as JSON."""
import csv
import json
import sys
from fractions import Fraction

import xlrd

GRADE_VALUES = {"ndst": 2, "dst": 3, "+dst": 3.5, "db": 4, "+db": 4.5, "bdb": 5}


def points(key, variant, matrix):
    total = Fraction(0)
    for q, correct in enumerate(key["variants"][str(variant)]):
        marked = "".join("ABCDE"[o] for o in sorted(matrix[q]))
        if q + 1 in key["cancelled"]:
            total += 1
        elif len(correct) > 1:
            total += 1 if marked == correct else 0
        elif len(marked) == 1:
            total += 1 if marked == correct else -Fraction(key["penalty"])
    return max(total, Fraction(0)), len(key["variants"][str(variant)])


def grade(key, total, maximum):
    result = "ndst"
    for percent, name in key["thresholds"]:
        if total * 100 >= Fraction(percent) * maximum:
            result = name
    return result


def decimal(text):
    return Fraction(text.replace(",", ".")) if text else None


def fail(message):
    sys.exit("check_exam: " + message)


def main(key_json, drawn_json, csv_path, xls_path):
    key = json.loads(open(key_json).read())
    drawn = json.loads(open(drawn_json).read())
    with open(csv_path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.DictReader(f, delimiter=";"))
    by_album = {row["numerAlbumu"]: row for row in rows if row["numerAlbumu"]}
    expected = {}
    for page in drawn:
        row = by_album[page["album"]]
        if page["misread"]:
            if row["ocena"] or row["karta"]:
                fail(f"student {page['album']} of the misread sheet has {row}")
            stray = [r for r in rows if r["karta"] == str(page["page"])]
            if len(stray) != 1 or stray[0]["numerAlbumu"] or "nieprzypisana" not in stray[0]["uwagi"]:
                fail(f"the misread sheet {page['page']} is not listed as unassigned: {stray}")
            expected[page["album"]] = None
            continue
        if page["refused"] and "karta nieodczytana" not in row["uwagi"]:
            fail(f"the unreadable sheet {page['page']} was read after all: {row}")
        total, maximum = points(key, page["variant"], page["answers"])
        if decimal(row["punkty"]) != total or decimal(row["maksimum"]) != maximum:
            fail(f"student {page['album']}: {row['punkty']}/{row['maksimum']}, drawn {total}/{maximum}")
        if row["karta"] != str(page["page"]):
            fail(f"student {page['album']}: sheet {row['karta']}, drawn on page {page['page']}")
        expected[page["album"]] = grade(key, total, maximum)
        if row["ocena"] != expected[page["album"]]:
            fail(f"student {page['album']}: grade {row['ocena']}, expected {expected[page['album']]}")
    sheet = xlrd.open_workbook(xls_path).sheet_by_index(0)
    header = sheet.row_values(8)
    album_col, grade_col = header.index("Nr albumu"), header.index("Ocena")
    in_sheet = {}
    for r in range(9, sheet.nrows):
        album = sheet.cell_value(r, album_col)
        album = str(int(album)) if isinstance(album, float) else str(album)
        in_sheet[album] = sheet.cell_value(r, grade_col)
    for album, name in expected.items():
        want = GRADE_VALUES[name] if name else ""
        if in_sheet.get(album) != want:
            fail(f"grade sheet: student {album} has {in_sheet.get(album)!r}, expected {want!r}")
    print(json.dumps({"students": len(expected), "graded": sum(1 for g in expected.values() if g),
                      "rows": len(rows), "doubleMarks": sum(int(r["podwojne"] or 0) for r in rows),
                      "grades": {g: list(expected.values()).count(g) for g in GRADE_VALUES}}))


if __name__ == "__main__":
    main(*sys.argv[1:])
