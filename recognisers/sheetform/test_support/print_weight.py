#!/usr/bin/python3
"""Printed pages as a scanner thresholds them, a lighter or darker print.

usage: print_weight.py SHARE OUT_DIR FIRST PAGE.pgm:TURN:SCALE ...

Each PAGE.pgm is a page rendered by poppler at 300 dpi in grey. It is turned by TURN degrees
(counter-clockwise) and scaled by SCALE about its centre, in grey, and a pixel is ink where its
grey value is below SHARE (0-1) of white: a lower share is a lighter print. The pages are written
to OUT_DIR as the 1-bit PNG sheets skanerNNNN.png, numbered from FIRST.
"""
import os
import sys

import numpy as np
from PIL import Image


def printed(page_file, share, turn, scale):
    page = Image.open(page_file).convert("L")
    page = page.rotate(turn, resample=Image.BILINEAR, fillcolor=255)
    width, height = page.size
    scaled = page.resize((round(width * scale), round(height * scale)), Image.BILINEAR)
    canvas = Image.new("L", (width, height), 255)
    canvas.paste(scaled, ((width - scaled.size[0]) // 2, (height - scaled.size[1]) // 2))
    ink = np.asarray(canvas) < share * 255
    return Image.fromarray(np.where(ink, 0, 255).astype(np.uint8)).convert("1")


def main(share, out_dir, first, pages):
    for number, job in enumerate(pages, start=first):
        page_file, turn, scale = job.rsplit(":", 2)
        sheet = printed(page_file, share, float(turn), float(scale))
        sheet.save(os.path.join(out_dir, "skaner%04d.png" % number))


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(float(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4:])
