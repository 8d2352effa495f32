#!/usr/bin/env python3
"""Checks a whole exam's report against wyniki.csv and what was drawn on the sheets:

  check_report.py RAPORT_DIR DRAWN.json WYNIKI.csv

The page (raport/index.html, read with Python's HTML parser) shows the sheets scored, the
students graded, absent, unassigned and for review as wyniki.csv and the drawing give them, and
raport/egzamin.csv counts the graded students; every scored sheet's row on the page links its
marked sheet, a PNG in raport/karty/ (read with PIL), except the sheet keyed in from the
corrections, whose row says it has no picture; karty/ holds nothing else. Prints the counts as
JSON."""
import csv
import json
import sys
from html.parser import HTMLParser
from pathlib import Path

from PIL import Image

# The notes of wyniki.csv that list a sheet for review.
REVIEW_NOTES = ("niejednoznaczne zaznaczenie", "zaznaczenia poza pytaniami egzaminu",
                "karta nieprzypisana", "kilka kart studenta", "bez klucza")


class Tables(HTMLParser):
    """The cells of the tables with an id, row by row, and the links in them."""

    def __init__(self):
        super().__init__()
        self.tables, self.table, self.row, self.cell = {}, None, None, None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table" and "id" in attrs:
            self.table = self.tables.setdefault(attrs["id"], [])
        elif tag == "tr" and self.table is not None:
            self.row = []
            self.table.append(self.row)
        elif tag in ("td", "th") and self.row is not None:
            self.cell = {"text": "", "href": None}
            self.row.append(self.cell)
        elif tag == "a" and self.cell is not None:
            self.cell["href"] = attrs.get("href")

    def handle_endtag(self, tag):
        if tag == "table":
            self.table = None
        elif tag in ("td", "th"):
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell["text"] += data


def fail(message):
    sys.exit("check_report: " + message)


def expected_counts(drawn, rows):
    misread = sum(1 for page in drawn if page["misread"])
    marks = sum(1 for r in rows if r["numerAlbumu"] and r["karta"] and
                any(note in r["uwagi"] for note in REVIEW_NOTES[:2]))
    counts = {"sheets": len(drawn), "graded": len(drawn) - misread, "absent": misread,
              "unassigned": misread, "review": misread + marks}
    from_csv = {"sheets": sum(1 for r in rows if r["karta"]),
                "graded": sum(1 for r in rows if r["ocena"]),
                "absent": sum(1 for r in rows if not r["karta"]),
                "unassigned": sum(1 for r in rows if not r["numerAlbumu"]),
                "review": sum(1 for r in rows if any(note in r["uwagi"] for note in REVIEW_NOTES))}
    if from_csv != counts:
        fail(f"wyniki.csv gives {from_csv}, the drawing {counts}")
    return counts


def page_counts(exam_table):
    labels = {"Kart ocenionych": "sheets", "Studentów z oceną": "graded", "Nieobecnych": "absent",
              "Kart nieprzypisanych": "unassigned", "Kart do przeglądu": "review"}
    shown = {}
    for row in exam_table:
        if len(row) == 2 and row[0]["text"] in labels:
            shown[labels[row[0]["text"]]] = int(row[1]["text"])
    return shown


def check_marked_sheets(raport, students, drawn):
    keyed_in = {page["album"] for page in drawn if page["refused"]}
    linked = set()
    for row in students[1:]:
        album, marked = row[1]["text"], row[6]
        if album in keyed_in:
            if marked["href"] or marked["text"] != "brak obrazu karty":
                fail(f"the keyed-in sheet of {album} shows {marked}")
            continue
        if not marked["href"] or not marked["href"].startswith("karty/"):
            fail(f"the sheet {row[2]['text']} of {album or 'nobody'} has no marked sheet: {marked}")
        with Image.open(raport / marked["href"]) as picture:
            picture.verify()
        linked.add(marked["href"][len("karty/"):])
    if len(students) - 1 != len(drawn):
        fail(f"{len(students) - 1} sheets on the page, {len(drawn)} drawn")
    present = {p.name for p in (raport / "karty").iterdir()}
    if present != linked:
        fail(f"karty/ holds {sorted(present ^ linked)} beyond the page's links")
    return len(linked)


def main(raport_dir, drawn_json, csv_path):
    raport = Path(raport_dir)
    drawn = json.loads(Path(drawn_json).read_text())
    with open(csv_path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.DictReader(f, delimiter=";"))
    counts = expected_counts(drawn, rows)
    tables = Tables()
    tables.feed((raport / "index.html").read_text(encoding="utf-8"))
    shown = page_counts(tables.tables["exam"])
    if shown != counts:
        fail(f"the page shows {shown}, expected {counts}")
    with open(raport / "egzamin.csv", encoding="utf-8", newline="") as f:
        exam = next(csv.DictReader(f, delimiter=";"))
    if int(exam["studenci"]) != counts["graded"]:
        fail(f"egzamin.csv counts {exam['studenci']} students, {counts['graded']} were graded")
    counts["markedSheets"] = check_marked_sheets(raport, tables.tables["students"], drawn)
    print(json.dumps(counts))


if __name__ == "__main__":
    main(*sys.argv[1:])
