#!/usr/bin/python3
"""Prints the size and SHA-256 of the Workbook stream of an .xls file, as python3-xlrd's
compound-document reader finds it: the content of the workbook without the document
properties, which hold the time it was saved.

Usage: workbook_stream.py FILE
"""
import hashlib
import sys

from xlrd import compdoc


def main():
    with open(sys.argv[1], "rb") as file:
        document = compdoc.CompDoc(file.read(), logfile=sys.stderr)
    stream = document.get_named_stream("Workbook")
    if stream is None:
        sys.exit("no Workbook stream in " + sys.argv[1])
    print(len(stream), hashlib.sha256(stream).hexdigest())


if __name__ == "__main__":
    main()
