#!/usr/bin/env python3
"""Pictures as office scanners deliver them, made with PIL and numpy (not with the suite's code).

  scanned_pictures.py scan VARIANT SEED IN.bmp OUT [IN.bmp OUT ...]
      each clean 1-bit 300-dpi sheet IN as the scanner variant VARIANT (see VARIANTS); the paper
      tint, ink colour, blur and noise come from SEED and the sheet's place in the list.
  scanned_pictures.py card OUT MODE DPI
      a test card: tinted paper with squares of black, blue, red and pencil ink and a thin black
      line, in MODE (L, RGB, I;16 or 1) at DPI (0: no resolution stated), format by OUT's
      extension (.png, .tif, .bmp, .jpg).
"""
import sys

import numpy as np
from PIL import Image, ImageChops, ImageFilter

# name: (dpi, kind, file extension, PIL save options)
VARIANTS = {
    "grey300": (300, "L", ".png", {"compress_level": 1}),
    "colour300": (300, "RGB", ".png", {"compress_level": 1}),
    "grey600": (600, "L", ".png", {"compress_level": 1}),
    "bw600": (600, "1", ".png", {}),
    "bw1200": (1200, "1", ".tif", {"compression": "group4"}),
    "greylzw300": (300, "L", ".tif", {"compression": "tiff_lzw"}),
    "greyjpeg300": (300, "L", ".jpg", {"quality": 85}),
    "colourjpeg300": (300, "RGB", ".jpg", {"quality": 85}),
    "greyjpeg200": (200, "L", ".jpg", {"quality": 85}),
    "grey200": (200, "L", ".png", {"compress_level": 1}),
    "grey150": (150, "L", ".png", {"compress_level": 1}),
}

INKS = [(25, 25, 30), (30, 45, 150), (105, 105, 110), (20, 60, 170)]  # black, blue, pencil, blue
PAPERS = [(250, 250, 248), (245, 238, 215), (232, 236, 242), (228, 228, 228)]


def luminance(colour):
    red, green, blue = colour
    return round(0.299 * red + 0.587 * green + 0.114 * blue)


def band(grey, ink, paper):
    """Grey levels (0 = ink, 255 = paper) as one band of the scanned colours."""
    return grey.point([round(ink + (paper - ink) * v / 255) for v in range(256)])


def tiled(tile, size):
    """The tile repeated over a picture of `size`: noise at a fraction of its cost."""
    picture = Image.new(tile.mode, size)
    for y in range(0, size[1], tile.size[1]):
        for x in range(0, size[0], tile.size[0]):
            picture.paste(tile, (x, y))
    return picture


def scanned(clean, variant, rng):
    """The clean 1-bit sheet as VARIANT scans it. PIL's own operations do the work throughout."""
    dpi, kind, _, _ = VARIANTS[variant]
    grey = clean.convert("L")
    size = (round(clean.size[0] * dpi / 300), round(clean.size[1] * dpi / 300))
    if kind == "1":
        # A 1-bit scanner's own threshold, a little above or below the middle: edges move.
        if dpi != 300:
            grey = grey.resize(size, Image.BILINEAR)
        cut = int(rng.integers(96, 160))
        return grey.point([255 if v >= cut else 0 for v in range(256)], "1")
    grey = grey.filter(ImageFilter.GaussianBlur(rng.uniform(0.5, 1.0)))
    if dpi != 300:
        grey = grey.resize(size, Image.BOX if dpi < 300 else Image.BILINEAR)
    ink = INKS[rng.integers(len(INKS))]
    paper = PAPERS[rng.integers(len(PAPERS))]
    if kind == "L":
        ink, paper = [luminance(ink)], [luminance(paper)]
    # Light falling off a little towards one side, and sensor noise.
    falloff = rng.uniform(0, 0.06)
    light = Image.linear_gradient("L").transpose(Image.Transpose.ROTATE_90)
    light = light.point([round(255 * (1 - falloff * v / 255)) for v in range(256)])
    light = light.resize(size, Image.BILINEAR)
    noise = tiled(Image.effect_noise((512, 512), rng.uniform(3, 8)), size)
    bands = [ImageChops.add(ImageChops.multiply(band(grey, i, p), light), noise, 1, -128)
             for i, p in zip(ink, paper)]
    return bands[0] if kind == "L" else Image.merge("RGB", bands)


def scan(variant, seed, pairs):
    dpi, _, _, options = VARIANTS[variant]
    for index in range(0, len(pairs), 2):
        rng = np.random.default_rng([seed, index])
        with Image.open(pairs[index]) as clean:
            scanned(clean, variant, rng).save(pairs[index + 1], dpi=(dpi, dpi), **options)


def card(out, mode, dpi):
    unit = (dpi or 300) / 300
    size = (round(400 * unit), round(300 * unit))
    picture = Image.new("RGB", size, (240, 232, 210))
    pixels = picture.load()
    squares = [(25, 25, 30), (30, 45, 150), (180, 30, 30), (105, 105, 110)]
    for k, ink in enumerate(squares):
        x0, y0 = round((40 + 90 * k) * unit), round(60 * unit)
        for y in range(y0, y0 + round(60 * unit)):
            for x in range(x0, x0 + round(60 * unit)):
                pixels[x, y] = ink
    for x in range(round(40 * unit), round(360 * unit)):
        for y in range(round(200 * unit), round(203 * unit)):
            pixels[x, y] = (25, 25, 30)
    if mode == "I;16":
        grey = np.asarray(picture.convert("L"), dtype=np.uint16) * 257
        picture = Image.fromarray(grey)
    elif mode == "1":
        picture = picture.convert("L").point(lambda v: 255 if v > 200 else 0).convert("1")
    elif mode != "RGB":
        picture = picture.convert(mode)
    options = {"dpi": (dpi, dpi)} if dpi else {}
    picture.save(out, **options)


def main(argv):
    if len(argv) >= 4 and argv[0] == "scan" and len(argv[2:]) % 2 == 1:
        scan(argv[1], int(argv[2]), argv[3:])
    elif len(argv) == 4 and argv[0] == "card":
        card(argv[1], argv[2], int(argv[3]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
