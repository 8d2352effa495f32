#!/usr/bin/python3
"""Lists the cells of one sheet of an .xls file as python3-xlrd reads them.

Usage: xls_cells.py FILE SHEET
One line per cell that is not empty, fields separated by tabs:
cell name, type (text, number, date, boolean, error), value, number format,
and 1 when a FORMULA record stands for the cell (its value is the cached result).
Tabs, line ends and backslashes in texts are written as \\t, \\n and \\\\.
"""
import struct
import sys

import xlrd

TYPES = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_DATE: "date",
         xlrd.XL_CELL_BOOLEAN: "boolean", xlrd.XL_CELL_ERROR: "error"}
FORMULA, EOF = 0x0006, 0x000A


def formula_cells(book, sheet):
    """Row and column of every FORMULA record in the sheet's substream."""
    cells, position, data = set(), sheet._position, book.mem
    while position + 4 <= len(data):
        code, length = struct.unpack_from("<HH", data, position)
        if code == FORMULA:
            cells.add(struct.unpack_from("<HH", data, position + 4))
        if code == EOF:
            break
        position += 4 + length
    return cells


def escaped(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def main(path, sheet_name):
    book = xlrd.open_workbook(path, formatting_info=True, on_demand=True)
    sheet = book.sheet_by_name(sheet_name)
    formulas = formula_cells(book, sheet)
    for row in range(sheet.nrows):
        for column in range(sheet.ncols):
            cell = sheet.cell(row, column)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            value = cell.value if cell.ctype == xlrd.XL_CELL_TEXT else repr(cell.value)
            number_format = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
            print("\t".join((xlrd.cellname(row, column), TYPES[cell.ctype], escaped(str(value)),
                             escaped(number_format), "1" if (row, column) in formulas else "0")))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
