#!/usr/bin/env python3
"""Hostile and damaged scanner files, written byte by byte (zlib and PIL only).

  hostile_files.py SHAPE OUT [ARG ...]

Shapes (sizes in pixels, lengths in bytes unless named otherwise):
  declared-image BITS WIDTH HEIGHT    a page that is one image declaring WIDTH x HEIGHT pixels of
                                      BITS bits of grey, with a few bytes of compressed data
  short-raw BITS PERCENT [line]       a page that is one uncompressed 400 x 600 image at 150 dpi
                                      whose data holds PERCENT % of the declared bytes; with
                                      "line", a line drawn beside it (so the page is rendered)
  filter-bomb LAYERS MEGABYTES JPEG   a page that is the grey JPEG file JPEG, behind LAYERS
                                      Flate filters, followed by MEGABYTES MiB of zeros
  nested-forms DEPTH [KIB [FILLER]]   a page drawing a form that draws the next one twice, DEPTH
                                      deep, the last a line; each with KIB KiB of FILLER (spaces
                                      unless given) after its two operations
  content-bomb MEGABYTES TEXT         a page whose Flate content inflates to MEGABYTES MiB of TEXT
                                      repeated
  image-beside-line SIZE              a page with a line and a SIZE x SIZE grey image that does
                                      not cover the page
  jpeg-page TEXT PERCENT JPEG         the grey JPEG file JPEG as a page, its data cut to PERCENT %,
                                      with a line of TEXT: none, invisible (as OCR scanners lay
                                      what they read over the scan) or visible
  two-pages JPEG WIDTH HEIGHT         page 1 the grey JPEG file JPEG, page 2 a WIDTH x HEIGHT
                                      grey image of Flate-compressed white on an A3 page
  grey-jpeg [QUALITY]                 a grey JPEG picture of a letter-size page at 150 dpi, at
                                      JPEG quality QUALITY (85 unless given)
  fuzz-objects PDF                    the objects of a PDF written here, each body ended by a line
                                      "%%obj", as the fuzz target pdf_content_fuzz takes them
  tiff-pages COUNT                    a TIFF of COUNT pages of 32 x 32 1-bit pixels at 300 dpi
"""
import io
import re
import sys
import zlib

from PIL import Image

PAGE = (612, 792)  # US letter, in points


def pdf(objects):
    """A PDF whose object k + 1 is objects[k] (bytes); object 1 is the catalogue."""
    out = io.BytesIO()
    out.write(b"%PDF-1.5\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(out.tell())
        out.write(b"%d 0 obj\n" % number + body + b"\nendobj\n")
    xref = out.tell()
    out.write(b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1))
    for offset in offsets:
        out.write(b"%010d 00000 n \n" % offset)
    out.write(b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n"
              % (len(objects) + 1, xref))
    return out.getvalue()


def stream(dictionary, data):
    return b"<< " + dictionary + b" /Length %d >>\nstream\n" % len(data) + data + b"\nendstream"


def one_page(content, resources, more=()):
    """Objects 1 to 4: catalogue, pages, page, content; `more` follow as objects 5 on."""
    return pdf([b"<< /Type /Catalog /Pages 2 0 R >>",
                b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] /Resources << %s >> "
                b"/Contents 4 0 R >>" % (PAGE[0], PAGE[1], resources),
                stream(b"", content)] + list(more))


COVER = b"q %d 0 0 %d 0 0 cm /Im0 Do Q" % PAGE


def image_page(dictionary, data, content=COVER):
    image = stream(b"/Type /XObject /Subtype /Image " + dictionary, data)
    return one_page(content, b"/XObject << /Im0 5 0 R >>", [image])


def deflated(head, unit=b"", count=0):
    """zlib(head followed by `count` times `unit`), deflating `unit` once: fast at any size."""
    packer = zlib.compressobj(9)
    parts = [packer.compress(head), packer.flush(zlib.Z_FULL_FLUSH)]
    block = packer.compress(unit) + packer.flush(zlib.Z_FULL_FLUSH)
    end = packer.flush()
    checksum = zlib.adler32(head)
    for _ in range(count):
        checksum = zlib.adler32(unit, checksum)
    return b"".join(parts + [block] * count) + end[:-4] + checksum.to_bytes(4, "big")


MIB = bytes(1 << 20)


def repeated(text, megabytes):
    """TEXT repeated to MEGABYTES MiB, deflated."""
    unit = text * ((1 << 20) // len(text))
    return deflated(b"", unit, megabytes * (1 << 20) // len(unit))


def declared_image(bits, width, height):
    dictionary = b"/Width %d /Height %d /ColorSpace /DeviceGray /BitsPerComponent %d " \
                 b"/Filter /FlateDecode" % (int(width), int(height), int(bits))
    return image_page(dictionary, zlib.compress(bytes(4096)))


def short_raw(bits, percent, line=None):
    width, height = 400, 600  # 150 dpi on a page of 192 x 288 points
    declared = (width * int(bits) + 7) // 8 * height
    dictionary = b"/Width %d /Height %d /ColorSpace /DeviceGray /BitsPerComponent %d" % (
        width, height, int(bits))
    data = bytes([0x55]) * (declared * int(percent) // 100)
    image = stream(b"/Type /XObject /Subtype /Image " + dictionary, data)
    return pdf([b"<< /Type /Catalog /Pages 2 0 R >>",
                b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 192 288] "
                b"/Resources << /XObject << /Im0 5 0 R >> >> /Contents 4 0 R >>",
                stream(b"", (b"0 0 m 190 280 l S " if line == "line" else b"") +
                       b"q 192 0 0 288 0 0 cm /Im0 Do Q"), image])


def jpeg_size(jpeg):
    with Image.open(io.BytesIO(jpeg)) as picture:
        return picture.size


def filter_bomb(layers, megabytes, jpeg_file):
    jpeg = open(jpeg_file, "rb").read()
    data = deflated(jpeg, MIB, int(megabytes))
    for _ in range(int(layers) - 1):
        data = zlib.compress(data, 9)
    image = jpeg_image(jpeg, data, b"/FlateDecode " * int(layers) + b"/DCTDecode")
    return one_page(COVER, b"/XObject << /Im0 5 0 R >>", [image])


def nested_forms(depth, kib="0", filler=" "):
    depth = int(depth)
    padding = (filler.encode() * (int(kib) << 10))[: int(kib) << 10]
    more = []
    for level in range(depth):
        number = 5 + level
        if level + 1 < depth:
            content = b"/F Do /F Do " + padding
            resources = b"/Resources << /XObject << /F %d 0 R >> >>" % (number + 1)
        else:
            content = b"0 0 m 100 100 l S"
            resources = b""
        more.append(stream(b"/Type /XObject /Subtype /Form /BBox [0 0 612 792] /Filter "
                           b"/FlateDecode " + resources, zlib.compress(content, 9)))
    return one_page(b"/F Do", b"/XObject << /F 5 0 R >>", more)


def content_bomb(megabytes, text):
    content = repeated(text.encode() + b"\n", int(megabytes))
    return pdf([b"<< /Type /Catalog /Pages 2 0 R >>",
                b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] /Contents 4 0 R >>" % PAGE,
                stream(b"/Filter /FlateDecode", content)])


def image_beside_line(size):
    dictionary = b"/Width %d /Height %d /ColorSpace /DeviceGray /BitsPerComponent 8 " \
                 b"/Filter /FlateDecode" % (int(size), int(size))
    content = b"0 0 m 600 780 l S q 300 0 0 300 100 100 cm /Im0 Do Q"
    return image_page(dictionary, zlib.compress(bytes(4096)), content)


def jpeg_image(jpeg, data=None, filters=b"/DCTDecode"):
    """The grey JPEG as an image XObject; its data `data` when given (behind `filters`)."""
    width, height = jpeg_size(jpeg)
    return stream(b"/Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceGray "
                  b"/BitsPerComponent 8 /Filter [%s]" % (width, height, filters),
                  jpeg if data is None else data)


TEXT_MODES = {"invisible": 3, "visible": 0}


def jpeg_page(text, percent, jpeg_file):
    jpeg = open(jpeg_file, "rb").read()
    image = jpeg_image(jpeg, jpeg[: len(jpeg) * int(percent) // 100])
    if text == "none":
        return one_page(COVER, b"/XObject << /Im0 5 0 R >>", [image])
    content = COVER + b" BT %d Tr /F1 12 Tf 72 700 Td (Egzamin z analizy) Tj ET" % TEXT_MODES[text]
    font = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"
    return one_page(content, b"/XObject << /Im0 5 0 R >> /Font << /F1 6 0 R >>", [image, font])


def two_pages(jpeg_file, width, height):
    jpeg = open(jpeg_file, "rb").read()
    width, height = int(width), int(height)
    white = deflated(b"", MIB, (width * height >> 20) + 1)
    large = stream(b"/Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceGray "
                   b"/BitsPerComponent 8 /Decode [1 0] /Filter /FlateDecode" % (width, height),
                   white)

    def page(number, box, image):
        return (b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] /Resources << /XObject "
                b"<< /Im0 %d 0 R >> >> /Contents %d 0 R >>" % (box[0], box[1], image, number))

    a3 = (842, 1191)
    return pdf([b"<< /Type /Catalog /Pages 2 0 R >>",
                b"<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                page(5, PAGE, 7), page(6, a3, 8),
                stream(b"", COVER), stream(b"", b"q %d 0 0 %d 0 0 cm /Im0 Do Q" % a3),
                jpeg_image(jpeg), large])


def grey_jpeg(quality="85"):
    """A letter-size page at 150 dpi: grey paper, dark boxes and rings, as a scanner's JPEG."""
    from PIL import ImageDraw
    picture = Image.new("L", (1275, 1650), 235)
    draw = ImageDraw.Draw(picture)
    for row in range(12):
        for column in range(8):
            x, y = 150 + 120 * column, 200 + 110 * row
            if (row + column) % 3:
                draw.ellipse((x, y, x + 40, y + 40), outline=30, width=3)
            else:
                draw.rectangle((x, y, x + 40, y + 40), fill=30)
    out = io.BytesIO()
    picture.save(out, "JPEG", quality=int(quality), dpi=(150, 150))
    return out.getvalue()


def fuzz_objects(pdf_file):
    data = open(pdf_file, "rb").read()
    bodies = re.findall(rb"\d+ 0 obj\n(.*?)\nendobj\n", data, re.S)
    return b"".join(body + b"\n%%obj\n" for body in bodies)


def tiff_pages(count):
    """Little-endian TIFF, each page 32 x 32 uncompressed 1-bit, its strip before its IFD."""
    count = int(count)
    out = io.BytesIO()
    out.write(b"II*\x00" + (8).to_bytes(4, "little"))
    strip = bytes([0xF0, 0x0F, 0x00, 0xFF]) * 32
    entries = 11
    for page in range(count):
        strip_at = out.tell()
        out.write(strip)
        resolution_at = out.tell()
        out.write((300).to_bytes(4, "little") + (1).to_bytes(4, "little"))
        ifd_at = out.tell()
        if page == 0:
            out.seek(4)
            out.write(ifd_at.to_bytes(4, "little"))
            out.seek(ifd_at)
        fields = [(256, 3, 32), (257, 3, 32), (258, 3, 1), (259, 3, 1), (262, 3, 0),
                  (273, 4, strip_at), (277, 3, 1), (278, 3, 32), (279, 4, len(strip)),
                  (282, 5, resolution_at), (283, 5, resolution_at)]
        assert len(fields) == entries
        out.write(entries.to_bytes(2, "little"))
        for tag, kind, value in fields:
            out.write(tag.to_bytes(2, "little") + kind.to_bytes(2, "little") +
                      (1).to_bytes(4, "little") + value.to_bytes(4, "little"))
        next_at = out.tell() + 4 + len(strip) + 8 if page + 1 < count else 0
        out.write(next_at.to_bytes(4, "little"))
    return out.getvalue()


SHAPES = {
    "declared-image": declared_image,
    "short-raw": short_raw,
    "filter-bomb": filter_bomb,
    "nested-forms": nested_forms,
    "content-bomb": content_bomb,
    "image-beside-line": image_beside_line,
    "jpeg-page": jpeg_page,
    "two-pages": two_pages,
    "grey-jpeg": grey_jpeg,
    "fuzz-objects": fuzz_objects,
    "tiff-pages": tiff_pages,
}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in SHAPES:
        sys.exit(__doc__)
    with open(sys.argv[2], "wb") as out:
        out.write(SHAPES[sys.argv[1]](*sys.argv[3:]))
