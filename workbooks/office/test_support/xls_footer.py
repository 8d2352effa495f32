#!/usr/bin/python3
"""Prints the page footer of the first worksheet of an .xls file as the file keeps it: one text
such as "&LProtokol&CStrona &P z &N&RPodpis", read from its FOOTER record (python3-xlrd's
compound-document reader finds the Workbook stream). Prints nothing when the sheet has none.

Usage: xls_footer.py FILE
"""
import struct
import sys

from xlrd import compdoc

BOF, FOOTER, EOF = 0x0809, 0x0015, 0x000A
WORKSHEET = 0x0010


def records(stream):
    position = 0
    while position + 4 <= len(stream):
        kind, length = struct.unpack("<HH", stream[position:position + 4])
        yield kind, stream[position + 4:position + 4 + length]
        position += 4 + length


def unicode_string(data):
    """A BIFF8 string: 16-bit length, option flags (bit 0: two bytes a character), characters."""
    length, flags = struct.unpack("<HB", data[:3])
    if flags & 1:
        return data[3:3 + 2 * length].decode("utf-16-le")
    return data[3:3 + length].decode("latin-1")


def main():
    with open(sys.argv[1], "rb") as file:
        stream = compdoc.CompDoc(file.read(), logfile=sys.stderr).get_named_stream("Workbook")
    in_worksheet = False
    for kind, data in records(stream):
        if kind == BOF:
            in_worksheet = struct.unpack("<HH", data[:4])[1] == WORKSHEET
        elif kind == FOOTER and in_worksheet and data:
            sys.stdout.write(unicode_string(data))
            return
        elif kind == EOF and in_worksheet:
            return


if __name__ == "__main__":
    main()
