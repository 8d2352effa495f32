#!/usr/bin/python3
"""A printed page as a scanner delivers it.

usage: print_and_scan.py PAGE.pgm PEN.bmp OUT.png TURN SCALE

PAGE.pgm is the page rendered at 600 dpi in grey; PEN.bmp is a 1-bit picture of the
same size holding what the student's pen added (black = ink), or "-" for none. The
page with the pen's ink is blurred like toner on paper, thresholded, turned by TURN
degrees (counter-clockwise) and scaled by SCALE about its centre, and reduced to a
1-bit 300-dpi picture of the A4 page (2480 x 3508), written as a 1-bit PNG.
"""
import sys

import numpy as np
from PIL import Image, ImageFilter

A4_AT_300_DPI = (2480, 3508)


def main(page_file, pen_file, out_file, turn, scale):
    page = Image.open(page_file).convert("L")
    if pen_file != "-":
        pen = np.array(Image.open(pen_file).convert("L")) < 128
        grey = np.array(page)
        grey[pen] = 0
        page = Image.fromarray(grey)
    # Toner and paper: soft edges, then what is dark enough stays ink.
    page = page.filter(ImageFilter.GaussianBlur(radius=1.5))
    page = page.point(lambda v: 0 if v < 128 else 255)
    # The sheet lies turned and the scanner's scale is a little off.
    page = page.rotate(turn, resample=Image.BILINEAR, fillcolor=255)
    width, height = page.size
    scaled = page.resize((round(width * scale), round(height * scale)), Image.BILINEAR)
    canvas = Image.new("L", (width, height), 255)
    canvas.paste(scaled, ((width - scaled.size[0]) // 2, (height - scaled.size[1]) // 2))
    # The scanner's 300-dpi sensor averages each 2 x 2 block; its output is 1-bit.
    reduced = canvas.resize(A4_AT_300_DPI, Image.BOX)
    reduced.point(lambda v: 0 if v < 128 else 255).convert("1").save(out_file)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4]), float(sys.argv[5]))
