#!/usr/bin/python3
"""Writes the workbook template protXLS_.xlt and the macro workbook formXLS.xls.

Usage: make_templates.py <output-dir>

Runs a private headless LibreOffice. The macro workbook holds LibreOffice Basic
macros; the Excel 97 format cannot carry them, so it is stored in the office's
own spreadsheet format, as flat XML, under its .xls name (the office opens it by
content).
Both files are read back and checked before the script succeeds.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.table import BorderLine2, CellAddress, CellRangeAddress

GRADE_SCALE = [
    # value, scale 1 (words), scale 2 (letters), scale 3 (digits; 0 where the scale has no text)
    (-3, "niedopuszczony", "NDOP", 0),
    (-2, "rezygnacja", "REZ", 0),
    (-1, "nieobecny", "NB", 0),
    (0, "niezaliczony", "U", 0),
    (1, "słaby", "D", 0),
    (1.5, "słaby plus", "D+", 0),
    (2, "niedostateczny", "C", "2"),
    (2.5, "mierny", "C+", 0),
    (3, "dostateczny", "B", "3"),
    (3.5, "dostateczny plus", "B+", "3,5"),
    (4, "dobry", "A", "4"),
    (4.5, "dobry plus", "A+", "4,5"),
    (5, "bardzo dobry", "A++", "5"),
    (5.5, "celujący", "A+++", "5,5"),
    ("plagiat", "plagiat", "PLAG", 0),
]

LABELS = {
    "B1": "Semestr:", "B2": "Id pracownika:", "I1": "Studia:",
    "A4": "Protokół nr", "A5": "Przedmiot:", "A6": "Wykładowca:", "A7": "Data egzaminu:",
    "D1": "PROTOKÓŁ EGZAMINACYJNY",
}
HEADING_ROW = 8  # row 9, from 0
HEADINGS = ["Lp.", "Nazwisko", "Imię", "Nr osoby", "Nr albumu", "Rok", "Standard", "Grupa",
            "Ocena", "Ocena słownie"]

# Page set-up of the grade sheet, in 1/100 mm: A4 portrait with margins any printer prints.
PAGE_WIDTH, PAGE_HEIGHT = 21000, 29700
MARGINS = {"LeftMargin": 1500, "RightMargin": 1500, "TopMargin": 1500, "BottomMargin": 1500}
SIGNING_ROOM = 1000  # between the table and the footer, where the examiner signs
SIGNATURE = "Data i podpis egzaminatora: " + "\u2026" * 12
# The helper booleans of A2 and A3 lie under the empty A1 merged with them.
HELPER_CELLS = "A1:A3"
# Texts too long for their cells are never cut or shown as ###: every column of the table
# shrinks them to its width, and the header's free texts (course, lecturer, title, exam type)
# have the width of the table, the course and the lecturer wrapping onto further lines.
TABLE_COLUMNS = 11  # A to K
WIDE_HEADER_CELLS = {"D1:H1": False, "D2:H2": False, "B5:J5": True, "B6:J6": True}
# Labels and wrapped texts start on the first line of their row.
TOP_ALIGNED_CELLS = "A5:J6"

# The office's own format as flat XML: a zipped package would have the office set up its
# package and signature checking on first use, about 50 ms of every tabulis2 run.
MACRO_WORKBOOK_FILTER = "OpenDocument Spreadsheet Flat XML"

MACROS = """Option Explicit

' The header of the grade sheet for the exam type; with the attempt column
' (A3 true) the grade headings move one column to the right.
Sub gen_naglowek(nazwa)
  Dim arkusz As Object
  arkusz = StarDesktop.getCurrentComponent().Sheets.getByName("Arkusz1")
  arkusz.getCellRangeByName("D2").setString("Egzamin: " & nazwa)
  arkusz.getCellRangeByName("D2").CharWeight = com.sun.star.awt.FontWeight.BOLD
  If arkusz.getCellRangeByName("A3").getValue() <> 0 Then
    arkusz.getCellRangeByName("I9").setString("Termin")
    arkusz.getCellRangeByName("J9").setString("Ocena")
    arkusz.getCellRangeByName("K9").setString("Ocena słownie")
  End If
End Sub

' Borders around the headings and the given number of student rows.
Sub gen_obramowanie(liczba)
  Dim arkusz As Object, ostatnia As String
  Dim linia As New com.sun.star.table.BorderLine2
  Dim ramka As New com.sun.star.table.TableBorder2
  arkusz = StarDesktop.getCurrentComponent().Sheets.getByName("Arkusz1")
  ostatnia = "J"
  If arkusz.getCellRangeByName("A3").getValue() <> 0 Then ostatnia = "K"
  linia.OuterLineWidth = 18
  linia.LineWidth = 18
  ramka.TopLine = linia : ramka.IsTopLineValid = True
  ramka.BottomLine = linia : ramka.IsBottomLineValid = True
  ramka.LeftLine = linia : ramka.IsLeftLineValid = True
  ramka.RightLine = linia : ramka.IsRightLineValid = True
  ramka.HorizontalLine = linia : ramka.IsHorizontalLineValid = True
  ramka.VerticalLine = linia : ramka.IsVerticalLineValid = True
  arkusz.getCellRangeByName("A9:" & ostatnia & (9 + liczba)).TableBorder2 = ramka
End Sub
"""


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def file_url(path):
    return uno.systemPathToFileUrl(os.path.abspath(path))


class Office:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="tabulis2-templates-")
        self.pipe = "tabulis2-templates-%d" % os.getpid()
        self.process = subprocess.Popen(
            ["soffice", "-env:UserInstallation=" + uno.systemPathToFileUrl(self.profile), "--headless",
             "--invisible", "--norestore", "--nologo", "--nodefault",
             "--accept=pipe,name=%s;urp;" % self.pipe],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.time() + 60
        while True:
            try:
                context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe)
                break
            except NoConnectException:
                if self.process.poll() is not None or time.time() > deadline:
                    raise RuntimeError("the office engine did not answer")
                time.sleep(0.1)
        self.desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)

    def new_spreadsheet(self):
        return self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (prop("Hidden", True),))

    def load(self, path):
        return self.desktop.loadComponentFromURL(file_url(path), "_blank", 0,
                                                 (prop("Hidden", True), prop("ReadOnly", True)))

    def close(self):
        try:
            self.desktop.terminate()
        except Exception:
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def write_grade_scale(document):
    sheets = document.Sheets
    sheets.insertNewByName("Skala", 1)
    scale = sheets.getByName("Skala")
    headings = ("Ocena", "Skala 1", "Skala 2", "Skala 3")
    for column, heading in enumerate(headings):
        scale.getCellByPosition(column, 0).setString(heading)
    for row, entry in enumerate(GRADE_SCALE, start=1):
        for column, value in enumerate(entry):
            cell = scale.getCellByPosition(column, row)
            if isinstance(value, str):
                cell.setString(value)
            else:
                cell.setValue(value)
    last = len(GRADE_SCALE) + 1
    document.NamedRanges.addNewByName("skala", "$Skala.$A$2:$D$%d" % last, CellAddress(1, 0, 1), 0)


def write_sheet_look(sheet):
    for cell, text in LABELS.items():
        sheet.getCellRangeByName(cell).setString(text)
    sheet.getCellRangeByName("D1").CharWeight = 150.0
    for column, heading in enumerate(HEADINGS):
        cell = sheet.getCellByPosition(column, HEADING_ROW)
        cell.setString(heading)
        cell.CharWeight = 150.0
    # Column A wide enough for the labels of A4 to A7 beside the values of column B.
    for column, width in ((0, 2800), (1, 4000), (2, 3000), (9, 3500), (10, 3500)):
        sheet.Columns.getByIndex(column).Width = width
    fit_long_texts(sheet)


def fit_long_texts(sheet):
    for column in range(TABLE_COLUMNS):
        sheet.Columns.getByIndex(column).ShrinkToFit = True
    for cells, wrapped in WIDE_HEADER_CELLS.items():
        merged = sheet.getCellRangeByName(cells)
        merged.merge(True)
        merged.ShrinkToFit = False
        merged.IsTextWrapped = wrapped
        # As high as the lines of their text need.
        merged.Rows.OptimalHeight = True
    sheet.getCellRangeByName(TOP_ALIGNED_CELLS).VertJustify = uno.getConstantByName(
        "com.sun.star.table.CellVertJustify2.TOP")


def write_footer(document, style):
    """Centre: "Strona N z M"; right: the examiner's date and signature, with room
    to sign above it. The writer puts the protocol number and course code into
    the left part. Texts are inserted at a cursor, which gives every part the
    footer's own font."""
    style.HeaderIsOn = False
    style.FooterIsOn = True
    style.FooterIsShared = True
    style.FooterBodyDistance = SIGNING_ROOM
    footer = style.RightPageFooterContent
    footer.LeftText.setString("")
    centre = footer.CenterText
    centre.setString("")
    cursor = centre.createTextCursor()
    centre.insertString(cursor, "Strona ", False)
    centre.insertTextContent(cursor, document.createInstance("com.sun.star.text.TextField.PageNumber"), False)
    centre.insertString(cursor, " z ", False)
    centre.insertTextContent(cursor, document.createInstance("com.sun.star.text.TextField.PageCount"), False)
    right = footer.RightText
    right.setString("")
    right.insertString(right.createTextCursor(), SIGNATURE, False)
    style.RightPageFooterContent = footer


def write_page_setup(document, sheet):
    """A4 portrait, one page wide and as many tall as the rows need, the column
    headings on every page, the helper cells covered."""
    style = document.StyleFamilies.getByName("PageStyles").getByName(sheet.PageStyle)
    style.IsLandscape = False
    style.Width = PAGE_WIDTH
    style.Height = PAGE_HEIGHT
    for margin, size in MARGINS.items():
        style.setPropertyValue(margin, size)
    style.ScaleToPagesX = 1
    style.ScaleToPagesY = 0
    write_footer(document, style)
    sheet.setTitleRows(CellRangeAddress(sheet.RangeAddress.Sheet, 0, HEADING_ROW, 0, HEADING_ROW))
    sheet.setPrintTitleRows(True)
    sheet.getCellRangeByName(HELPER_CELLS).merge(True)


def exclude_from_printing(sheet):
    """The Excel 97 format cannot say "print nothing" for a sheet: its print area
    is one empty cell beside its data, a page the office leaves out as empty."""
    used = sheet.createCursor()
    used.gotoEndOfUsedArea(False)
    column = used.RangeAddress.EndColumn + 1
    sheet.setPrintAreas((CellRangeAddress(sheet.RangeAddress.Sheet, column, 0, column, 0),))


def make_workbook_template(office, path):
    document = office.new_spreadsheet()
    sheet = document.Sheets.getByIndex(0)
    sheet.Name = "Arkusz1"
    write_sheet_look(sheet)
    write_page_setup(document, sheet)
    write_grade_scale(document)
    exclude_from_printing(document.Sheets.getByName("Skala"))
    document.storeToURL(file_url(path), (prop("FilterName", "MS Excel 97 Vorlage/Template"), prop("Overwrite", True)))
    document.close(True)


def make_macro_workbook(office, path):
    document = office.new_spreadsheet()
    libraries = document.BasicLibraries
    standard = libraries.getByName("Standard") if libraries.hasByName("Standard") else libraries.createLibrary("Standard")
    standard.insertByName("Makra", MACROS)
    document.storeToURL(file_url(path), (prop("FilterName", MACRO_WORKBOOK_FILTER), prop("Overwrite", True)))
    document.close(True)


def check(condition, message):
    if not condition:
        raise RuntimeError(message)


def check_workbook_template(office, path):
    document = office.load(path)
    try:
        check(document.Sheets.hasByName("Arkusz1"), "no sheet Arkusz1 in " + path)
        check(document.NamedRanges.hasByName("skala"), "no name skala in " + path)
        sheet = document.Sheets.getByName("Arkusz1")
        check(sheet.getCellRangeByName("B9").getString() == "Nazwisko", "no headings in row 9 of " + path)
        check_page_setup(document, sheet, path)
        check_not_printed(document.Sheets.getByName("Skala"), path)
    finally:
        document.close(True)


def near(length, expected):
    """Lengths read back from the Excel 97 format, which keeps them to about 0.01 mm."""
    return abs(length - expected) < 5


def check_page_setup(document, sheet, path):
    style = document.StyleFamilies.getByName("PageStyles").getByName(sheet.PageStyle)
    check(not style.IsLandscape and near(style.Width, PAGE_WIDTH) and near(style.Height, PAGE_HEIGHT)
          and all(near(style.getPropertyValue(margin), size) for margin, size in MARGINS.items()),
          "the grade sheet of %s is not A4 portrait with its margins" % path)
    check((style.ScaleToPagesX, style.ScaleToPagesY) == (1, 0), "the grade sheet of %s is not one page wide" % path)
    check(sheet.PrintTitleRows and sheet.TitleRows.StartRow == HEADING_ROW == sheet.TitleRows.EndRow,
          "the headings of %s are not repeated on every page" % path)
    footer = style.RightPageFooterContent
    check(not style.HeaderIsOn and style.FooterIsOn and footer.RightText.getString() == SIGNATURE
          and near(style.FooterBodyDistance, SIGNING_ROOM)
          and footer.CenterText.getString().startswith("Strona "), "no footer in " + path)
    merged = sheet.getCellRangeByName(HELPER_CELLS)
    check(merged.getIsMerged(), "the helper cells of %s are not covered" % path)
    check(all(sheet.getCellByPosition(column, HEADING_ROW + 1).ShrinkToFit
              for column in range(TABLE_COLUMNS)),
          "the student rows of %s do not shrink long texts" % path)
    for cells, wrapped in WIDE_HEADER_CELLS.items():
        wide = sheet.getCellRangeByName(cells)
        check(wide.getIsMerged() and wide.IsTextWrapped == wrapped and not wide.ShrinkToFit,
              "the header cells %s of %s are not as wide as the table" % (cells, path))


def check_not_printed(sheet, path):
    areas = sheet.getPrintAreas()
    check(len(areas) == 1 and sheet.getCellByPosition(areas[0].StartColumn, areas[0].StartRow).getString() == ""
          and (areas[0].StartColumn, areas[0].StartRow) == (areas[0].EndColumn, areas[0].EndRow),
          "the sheet %s of %s is printed" % (sheet.Name, path))


def check_macro_workbook(office, path):
    document = office.load(path)
    try:
        libraries = document.BasicLibraries
        check(libraries.hasByName("Standard"), "no Basic library in " + path)
        libraries.loadLibrary("Standard")
        source = libraries.getByName("Standard").getByName("Makra")
        for macro in ("gen_naglowek", "gen_obramowanie"):
            check("Sub %s(" % macro in source, "no macro %s in %s" % (macro, path))
    finally:
        document.close(True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_templates.py <output-dir>")
    output = sys.argv[1]
    template = os.path.join(output, "protXLS_.xlt")
    macros = os.path.join(output, "formXLS.xls")
    office = Office()
    try:
        make_workbook_template(office, template)
        make_macro_workbook(office, macros)
        check_workbook_template(office, template)
        check_macro_workbook(office, macros)
    finally:
        office.close()


if __name__ == "__main__":
    main()
