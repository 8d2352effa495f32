#!/usr/bin/env python3
"""Picture files whose headers declare more pixels than their data holds, and blank pages that
compress as far as their codes go: written byte by byte (zlib, PIL and libtiff's tiffcp only).

  declared_pictures.py SHAPE OUT [ARG ...]

Shapes (sizes in pixels):
  tiff CODE SAMPLES WIDTH HEIGHT BYTES [STRIPS [CLAIMED]]
                                        a TIFF of 8-bit grey (SAMPLES 1) or RGB (SAMPLES 3)
                                        compressed with CODE (none, packbits, lzw, deflate, jpeg,
                                        zstd), its data BYTES bytes of zeros; STRIPS strips (1
                                        unless given) all start there, each said to hold CLAIMED
                                        bytes (BYTES unless given)
  png COLOUR WIDTH HEIGHT BYTES         an 8-bit PNG of grey (COLOUR 0) or RGB (COLOUR 2) whose one
                                        image chunk holds the first BYTES bytes of the picture's
                                        deflated rows
  jpeg COMPONENTS WIDTH HEIGHT          a small grey (1) or colour (3) JPEG of PIL's, its frame
                                        header saying WIDTH x HEIGHT
  bmp BITS WIDTH HEIGHT                 an uncompressed BMP header of BITS bits a pixel and no rows
  pnm MAGIC WIDTH HEIGHT                a PNM header (P2, P3, P5 or P6, samples to 255) and no rows
  blank KIND WIDTH HEIGHT               a white grey page at 1200 dpi, compressed as KIND:
                                        tiff-deflate (zlib level 9, one strip), tiff-packbits
                                        (runs of 128 bytes), tiff-lzw (PIL), png (zlib level 9,
                                        no row filter), jpeg (PIL, quality 90)
  one-bit LAYOUT WIDTH HEIGHT           a 1-bit page at 1200 dpi with black bars in CCITT Group 4,
                                        in strips (PIL) or tiles (of 256 x 256, tiffcp)
"""
import io
import os
import struct
import subprocess
import sys
import tempfile
import zlib

from PIL import Image, ImageDraw

TIFF_CODES = {"none": 1, "lzw": 5, "jpeg": 7, "deflate": 8, "packbits": 32773, "zstd": 50000}


def tiff(code, samples, width, height, count, strips="1", claimed=None, data=None, dpi=300):
    """Little-endian TIFF: header, data, resolution, bits, strip tables, directory. Its `strips`
    strips all start at the one block of data (`count` zeros unless `data` is given), each said
    to hold `claimed` bytes (the block's size unless given)."""
    samples, width, height, strips = int(samples), int(width), int(height), int(strips)
    data = data if data is not None else bytes(int(count))
    claimed = len(data) if claimed is None else int(claimed)
    resolution_at = 8 + len(data)
    bits_at = resolution_at + 8
    offsets_at = bits_at + 2 * samples
    counts_at = offsets_at + 4 * strips
    ifd_at = counts_at + 4 * strips
    photometric = 1 if samples == 1 else 2
    bits = (3, 1, 8) if samples == 1 else (3, samples, bits_at)
    tables = (offsets_at, counts_at) if strips > 1 else (8, claimed)
    fields = [(256, 4, 1, width), (257, 4, 1, height), (258,) + bits,
              (259, 3, 1, TIFF_CODES[code]), (262, 3, 1, photometric), (273, 4, strips, tables[0]),
              (277, 3, 1, samples), (278, 4, 1, -(-height // strips)), (279, 4, strips, tables[1]),
              (282, 5, 1, resolution_at), (283, 5, 1, resolution_at), (296, 3, 1, 2)]
    out = io.BytesIO()
    out.write(b"II*\x00" + struct.pack("<I", ifd_at) + data)
    out.write(struct.pack("<II", dpi, 1) + struct.pack("<%dH" % samples, *[8] * samples))
    out.write(struct.pack("<%dI" % strips, *[8] * strips))
    out.write(struct.pack("<%dI" % strips, *[claimed] * strips))
    out.write(struct.pack("<H", len(fields)))
    for tag, kind, number, value in fields:
        out.write(struct.pack("<HHII", tag, kind, number, value))
    out.write(struct.pack("<I", 0))
    return out.getvalue()


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(colour, width, height, count, level=9):
    """An 8-bit PNG whose image chunk holds the first `count` bytes of its deflated white rows
    (all of them when `count` is None), each row unfiltered."""
    colour, width, height = int(colour), int(width), int(height)
    row = b"\x00" + b"\xff" * (width * (1 if colour == 0 else 3))
    packer = zlib.compressobj(level)
    rows_at_once = max(1, (1 << 24) // len(row))
    data = []
    size = 0
    for first in range(0, height, rows_at_once):
        if count is not None and size >= int(count):
            break
        data.append(packer.compress(row * min(rows_at_once, height - first)))
        size += len(data[-1])
    if count is None:
        data.append(packer.flush())
    data = b"".join(data)[: None if count is None else int(count)]
    header = struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)
    density = struct.pack(">IIB", 47244, 47244, 1)  # 1200 dpi
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"pHYs", density) +
            chunk(b"IDAT", data) + chunk(b"IEND", b""))


def jpeg(components, width, height):
    """PIL's JPEG of a 64 x 64 page, the size in its frame header (SOF0) replaced."""
    out = io.BytesIO()
    Image.new("L" if components == "1" else "RGB", (64, 64), 200).save(out, "JPEG", dpi=(300, 300))
    data = bytearray(out.getvalue())
    frame = data.index(b"\xff\xc0")
    data[frame + 5:frame + 9] = struct.pack(">HH", int(height), int(width))
    return bytes(data)


def bmp(bits, width, height):
    bits, width, height = int(bits), int(width), int(height)
    palette = 4 * 256 if bits == 8 else 0
    offset = 14 + 40 + palette
    row = (width * bits + 31) // 32 * 4
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, row * height, 11811, 11811,
                       0, 0)
    grey = b"".join(bytes([v, v, v, 0]) for v in range(256)) if palette else b""
    return b"BM" + struct.pack("<IHHI", offset + row * height, 0, 0, offset) + info + grey


def pnm(magic, width, height):
    return b"%s\n%d %d\n255\n" % (magic.encode(), int(width), int(height))


def packbits_row(width):
    """A white row in PackBits: a byte repeated 128 times in two bytes, the rest in two more."""
    whole, rest = divmod(width, 128)
    return b"\x81\xff" * whole + (bytes([(257 - rest) % 256, 0xFF]) if rest else b"")


def blank(kind, width, height):
    width, height = int(width), int(height)
    if kind == "tiff-deflate":
        return tiff("deflate", 1, width, height, 0,
                    data=zlib.compress(b"\xff" * (width * height), 9), dpi=1200)
    if kind == "tiff-packbits":
        return tiff("packbits", 1, width, height, 0, data=packbits_row(width) * height, dpi=1200)
    if kind == "png":
        return png(0, width, height, None)
    page = Image.new("L", (width, height), 255)
    out = io.BytesIO()
    if kind == "jpeg":
        page.save(out, "JPEG", quality=90, dpi=(1200, 1200))
    else:
        page.save(out, "TIFF", compression=kind.replace("-", "_"), dpi=(1200, 1200))
    return out.getvalue()


def one_bit(layout, width, height):
    width, height = int(width), int(height)
    page = Image.new("1", (width, height), 1)
    draw = ImageDraw.Draw(page)
    for k in range(1, 40):
        left, top = k * 997 % (width - 300), k * 1499 % (height - 100)
        draw.rectangle([left, top, left + 40 + 7 * k, top + 20 + k], fill=0)
    with tempfile.TemporaryDirectory() as work:
        strips = os.path.join(work, "strips.tif")
        page.save(strips, compression="group4", dpi=(1200, 1200))
        if layout == "tiles":
            tiles = os.path.join(work, "tiles.tif")
            subprocess.run(["tiffcp", "-t", "-w", "256", "-l", "256", "-c", "g4", strips, tiles],
                           check=True)
            strips = tiles
        with open(strips, "rb") as made:
            return made.read()


SHAPES = {"tiff": tiff, "png": png, "jpeg": jpeg, "bmp": bmp, "pnm": pnm, "blank": blank,
          "one-bit": one_bit}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in SHAPES:
        sys.exit(__doc__)
    with open(sys.argv[2], "wb") as out:
        out.write(SHAPES[sys.argv[1]](*sys.argv[3:]))
