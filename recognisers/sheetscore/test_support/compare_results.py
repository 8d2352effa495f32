#!/usr/bin/env python3
"""Reads wyniki.csv with Python's csv module and wyniki.xlsx with openpyxl and checks that the
workbook holds the same table: texts as texts, numbers as numbers, the header row frozen.
Prints the CSV's rows as JSON on success; exits 1 naming the first difference."""
import csv
import json
import sys

import openpyxl


def csv_rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        raw = f.read()
    if not raw.startswith("\ufeff"):
        sys.exit("wyniki.csv has no byte-order mark")
    return list(csv.reader(raw[1:].splitlines(), delimiter=";"))


def number(text):
    try:
        return float(text.replace(",", "."))
    except ValueError:
        return None


def main(csv_path, xlsx_path):
    rows = csv_rows(csv_path)
    book = openpyxl.load_workbook(xlsx_path)
    sheet = book.worksheets[0]
    if sheet.freeze_panes != "A2":
        sys.exit(f"header row not frozen: {sheet.freeze_panes}")
    cells = [[c.value for c in row] for row in sheet.iter_rows()]
    if len(cells) != len(rows):
        sys.exit(f"{len(cells)} workbook rows, {len(rows)} CSV rows")
    for r, (text_row, cell_row) in enumerate(zip(rows, cells)):
        cell_row = list(cell_row) + [None] * (len(text_row) - len(cell_row))
        for c, (text, cell) in enumerate(zip(text_row, cell_row)):
            numeric = r > 0 and number(text) is not None and not (c < 3 and isinstance(cell, str))
            if text == "" and cell is None:
                continue
            if numeric and isinstance(cell, (int, float)) and float(cell) == number(text):
                continue
            if not numeric and cell == text:
                continue
            sys.exit(f"row {r + 1} column {c + 1}: CSV {text!r}, workbook {cell!r}")
    print(json.dumps(rows, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
