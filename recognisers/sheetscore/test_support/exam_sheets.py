#!/usr/bin/env python3
"""Fills in printed answer sheets the way students do, by a route of its own: the pages of the
forms' PDF rendered by poppler (pdftoppm, 300 dpi grey) and thresholded at half, pen marks
painted with PIL from a random answer matrix (blanks and double marks among them), one sheet made
unreadable (a corner marker covered) and one sheet with a number box filled in by mistake; the
pages go out as one PDF, as a copier's scan.

  exam_sheets.py MARKS.json KARTY.pdf KARTY.csv SEED OUT.pdf DRAWN.json QUESTIONS POPRAWKI.txt
                 [KLUCZ.txt]

MARKS.json: {"height": page height in pixels, "answer": [[x, y] per question*5+option],
"number": [[[x, y] per mark] per number], "marker": [[x, y] x4], "radius": r, "box": half side}
in paper pixels (y up from the bottom). DRAWN.json: per page its map line and what was drawn.
POPRAWKI.txt: the reviewer's corrections that key in the unreadable sheet's first QUESTIONS
answers as drawn and give it its student. With KLUCZ.txt, each student knows a share of the
answers (from a third to all), so the grades spread as in a real exam; the other answers are
random. Only the first QUESTIONS questions are marked."""
import csv
import json
import random
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw


def render(pdf, scratch):
    subprocess.run(["pdftoppm", "-gray", "-r", "300", str(pdf), str(scratch / "page")], check=True)
    return sorted(scratch.glob("page*.pgm"))


def key_groups(key_txt):
    """The option numbers of each variant's groups in the key's "wariant V = ..." lines."""
    groups = {}
    for line in open(key_txt, encoding="utf-8-sig"):
        name, _, value = line.split("#")[0].partition("=")
        words = name.split()
        if len(words) == 2 and words[0].lower() == "wariant":
            groups[int(words[1])] = [["ABCDE".index(c) for c in g if c in "ABCDE"]
                                     for g in value.replace(",", " ").split()]
    return groups


def answers(rng, questions, known=None, skill=0.0):
    """Per question the marked options: the key's with the student's skill, otherwise mostly
    one, some blank, some two."""
    drawn = []
    for q in range(questions):
        draw = rng.random()
        if known and rng.random() < skill and known[q]:
            drawn.append(known[q])
        elif draw < 0.1:
            drawn.append([])
        elif draw < 0.2:
            drawn.append(sorted(rng.sample(range(5), 2)))
        else:
            drawn.append([rng.randrange(5)])
    return drawn


def corrections(page, questions):
    groups = " ".join("".join("ABCDE"[o] for o in options) or "-"
                      for options in page["answers"])
    return (f"2027-01-20 10:14 karta {page['page']} odpowiedzi = {groups}  # odczyt: brak\n"
            f"2027-01-20 10:15 karta {page['page']} student = {page['album']}\n")


def main(marks_json, pdf, sheet_map, seed, out_pdf, drawn_json, questions, corrections_txt,
         key_txt=None):
    marks = json.loads(Path(marks_json).read_text())
    height = marks["height"]
    r = marks["radius"]
    with open(sheet_map, encoding="utf-8") as f:
        pages = list(csv.DictReader(f, delimiter=";"))
    rng = random.Random(int(seed))
    groups = key_groups(key_txt) if key_txt else {}
    refused = rng.randrange(len(pages))
    misread = (refused + 1 + rng.randrange(len(pages) - 1)) % len(pages)
    drawn, images = [], []
    with tempfile.TemporaryDirectory() as scratch:
        files = render(pdf, Path(scratch))
        assert len(files) == len(pages), (len(files), len(pages))
        for index, (file, page) in enumerate(zip(files, pages)):
            grey = Image.open(file).convert("L")
            image = grey.point(lambda v: 0 if v < 128 else 255, mode="1").convert("L")
            pen = ImageDraw.Draw(image)
            skill = rng.uniform(0.3, 1.0)
            matrix = answers(rng, int(questions), groups.get(int(page["wariant"])), skill)
            for q, options in enumerate(matrix):
                for o in options:
                    x, y = marks["answer"][q * 5 + o]
                    pen.ellipse([x - r, height - y - r, x + r, height - y + r], fill=0)
            entry = {"page": index + 1, "album": page["numerAlbumu"],
                     "variant": int(page["wariant"]), "answers": matrix,
                     "refused": index == refused, "misread": index == misread}
            if index == refused:
                x, y = marks["marker"][0]
                pen.rectangle([x - 60, height - y - 60, x + 60, height - y + 60], fill=255)
            if index == misread:
                b = int(page["B"])
                bit = next(k for k in range(9) if not b >> k & 1)
                x, y = marks["number"][1][bit]
                h = marks["box"]
                pen.rectangle([x - h, height - y - h, x + h, height - y + h], fill=0)
            drawn.append(entry)
            images.append(image.convert("1"))
    images[0].save(out_pdf, save_all=True, append_images=images[1:], resolution=300)
    Path(drawn_json).write_text(json.dumps(drawn, ensure_ascii=False))
    Path(corrections_txt).write_text(corrections(drawn[refused], int(questions)), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
