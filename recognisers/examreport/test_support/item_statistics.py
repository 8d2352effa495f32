#!/usr/bin/env python3
"""Exams of generated answers for the item analysis, and its figures computed with numpy/scipy.

Usage:
  item_statistics.py make CASE DIR [--map]
                                      writes DIR/klucz.txt, DIR/records.txt (variant in the third
                                      number) and DIR/marks.json, the answers that were drawn;
                                      with --map each sheet carries a student's code and
                                      DIR/karty.csv is the sheet map of the students
  item_statistics.py check CASE DIR   scores DIR/marks.json by the key's rules, computes every
                                      figure and compares DIR/wyniki/raport/pytania.csv and
                                      egzamin.csv with them to within 1e-9
Exits 0 when everything agrees, otherwise 1 with each difference on standard error.
"""
import csv
import json
import math
import random
import sys
import warnings
from fractions import Fraction

import numpy as np
from scipy import stats

LETTERS = "ABCDE"
TOLERANCE = 1e-9

# Each case: students, questions, the right options of variant 0 ("-" cancels), the points,
# the penalty, several-answer mode, cancelled mode, how answers are drawn, what it must show.
CASES = {
    "oneAnswerTwoVariants": dict(students=300, key="A B C D E A B C D E", variants=2,
                                 penalty="0.25", draw="ability"),
    "severalAnswersInPart": dict(students=250, key="AB C BDE A ACE D", variants=2,
                                 several="czesciowo", penalty="0.5", draw="ability",
                                 points={"3": "3", "5": "1.5"}),
    "severalAnswersAllOrNothing": dict(students=200, key="AB CD E ABC B", variants=1,
                                       draw="ability"),
    "cancelledForEveryone": dict(students=150, key="A B C D E A", variants=2, cancel="3",
                                 draw="ability"),
    "cancelledLeftOut": dict(students=150, key="A B - D E A", variants=1, mode="pomin",
                             draw="ability"),
    "tiesAtTheCuts": dict(students=100, key="A B C", variants=1, draw="ability", ties=True),
    "aQuestionEveryoneGotRight": dict(students=120, key="A B C D E", variants=2,
                                      draw="ability", everyoneRight=2),
    "twoStudents": dict(students=2, key="A B C D", variants=1, draw="ability"),
    "twoThousandStudents": dict(students=2000, key="A B C D E AB CD E A B", variants=2,
                                several="czesciowo", penalty="0.25", draw="ability"),
    "oneStudent": dict(students=1, key="A B C", variants=1, draw="ability"),
    "everyoneAnsweredAlike": dict(students=30, key="A B C", variants=1, draw="same"),
}


SURNAMES = ["Żak", "Łęcka", "Nowak", "Wiśniewska", "Kowalski & <Syn>", "Dąbrowski"]


def sheet_code(serial, variant):
    """The four numbers of a per-student sheet: serial, check value, variant."""
    a, d = serial % 512, serial // 512
    b = ((1 - a - (1 << 18) * variant - (1 << 21) * d) * 170) % 509
    return a, b, variant, d


def options(group):
    return frozenset() if group == "-" else frozenset(LETTERS.index(c) for c in group)


class Exam:
    def __init__(self, case):
        self.case = case
        self.groups = case["key"].split()
        self.count = len(self.groups)
        self.variants = case["variants"]
        rng = random.Random(7)
        # Variant 1 asks the questions in reverse order with the options moved by one letter.
        self.order = [list(range(self.count)), list(reversed(range(self.count)))]
        self.right = [[options(g) for g in self.groups]]
        shifted = []
        for g in self.groups:
            shifted.append(g if g == "-" else "".join(sorted(LETTERS[(LETTERS.index(c) + 1) % 5]
                                                             for c in g)))
        self.right.append([options(shifted[q]) for q in self.order[1]])
        self.shifted = [shifted[q] for q in self.order[1]]
        self.points = [Fraction(1)] * self.count
        for q, p in case.get("points", {}).items():
            self.points[int(q) - 1] = Fraction(p)
        self.cancelled = {int(q) - 1 for q in case.get("cancel", "").split(",") if q}
        self.cancelled |= {q for q, g in enumerate(self.groups) if g == "-"}
        self.penalty = Fraction(case.get("penalty", "0"))
        self.rng = rng

    def key_text(self):
        c = self.case
        text = f"pytania = {self.count}\nujemne = {c.get('penalty', '0')}\n"
        text += f"wielokrotne = {c.get('several', 'wszystko')}\n"
        text += f"anulowane_tryb = {c.get('mode', 'wszyscy')}\n"
        if c.get("cancel"):
            text += f"anulowane = {c['cancel']}\n"
        for q, p in c.get("points", {}).items():
            text += f"punkty {q} = {p}\n"
        text += "progi = 50 dst, 60 +dst, 70 db, 80 +db, 90 bdb\n"
        text += "wariant 0 = " + " ".join(self.groups) + "\n"
        if self.variants > 1:
            text += "wariant 1 = " + " ".join(self.shifted) + "\n"
            text += "wariant 1 kolejnosc = " + " ".join(str(q + 1) for q in self.order[1]) + "\n"
        return text

    def draw(self, ability, variant, position):
        """The options a student of that ability marks at a position of the sheet."""
        q = self.order[variant][position]
        right = self.right[variant][position]
        if self.case["draw"] == "same":
            return sorted(right) if right else [0]
        if self.case.get("everyoneRight") == q + 1:
            return sorted(right)
        r = self.rng.random()
        if r < 0.08:
            return []
        if r < 0.14:
            return sorted(self.rng.sample(range(5), 2))
        if right and self.rng.random() < ability:
            return sorted(right)
        if right and len(right) > 1 and self.rng.random() < 0.5:
            return sorted(set(self.rng.sample(sorted(right), 1) + [self.rng.randrange(5)]))
        return [self.rng.randrange(5)]

    def make(self, directory, mapped=False):
        marks = []
        lines = []
        students = ["A;B;C;D;wariant;numerAlbumu;nazwisko;imie"]
        for n in range(1, self.case["students"] + 1):
            variant = (n - 1) % self.variants
            ability = self.rng.random()
            if self.case.get("ties"):
                ability = self.rng.choice([0.2, 0.5, 0.9])
            sheet = [self.draw(ability, variant, p) for p in range(self.count)]
            marks.append({"variant": variant, "marks": sheet})
            values = []
            for p in range(50):
                chosen = sheet[p] if p < self.count else []
                values.append("-".join("1" if o in chosen else "0" for o in range(5)))
            numbers = sheet_code(n, variant) if mapped else (n, 0, variant, 0)
            if mapped:
                name = SURNAMES[n % len(SURNAMES)]
                students.append(";".join(map(str, numbers)) + f";{variant};{100000 + n};"
                                f"{name};Imię{n}")
            lines.append(f"skaner{n:04d}.bmp;{n};" + ";".join(map(str, numbers)) + ";" +
                         ":".join(values))
        with open(f"{directory}/klucz.txt", "w", encoding="utf-8") as f:
            f.write(self.key_text())
        with open(f"{directory}/records.txt", "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        with open(f"{directory}/marks.json", "w", encoding="utf-8") as f:
            json.dump(marks, f)
        if mapped:
            with open(f"{directory}/karty.csv", "w", encoding="utf-8") as f:
                f.write("\n".join(students) + "\n")

    def score(self, variant, position, chosen):
        """The points of one question by the key's rules."""
        q = self.order[variant][position]
        if q in self.cancelled:
            return Fraction(0) if self.case.get("mode") == "pomin" else self.points[q]
        right = self.right[variant][position]
        chosen = frozenset(chosen)
        if len(right) == 1:
            if len(chosen) == 1:
                return self.points[q] if chosen == right else -self.penalty
            return Fraction(0)
        if self.case.get("several") == "czesciowo":
            gained = Fraction(len(chosen & right) - len(chosen - right), len(right))
            return max(Fraction(0), gained * self.points[q])
        return self.points[q] if chosen == right else Fraction(0)


def group_of(totals, upper):
    n = len(totals)
    size = -(-27 * n // 100)
    ordered = sorted(totals, reverse=upper)
    cut = ordered[size - 1]
    members = [t >= cut if upper else t <= cut for t in totals]
    return np.array(members), size, cut


def alpha(matrix):
    n, k = matrix.shape
    if n < 2 or k < 2:
        return math.nan
    total = matrix.sum(axis=1).var(ddof=1)
    if total == 0:
        return math.nan
    return k / (k - 1) * (1 - matrix.var(axis=0, ddof=1).sum() / total)


class Figures:
    def __init__(self, exam, marks):
        self.exam = exam
        self.variant = [m["variant"] for m in marks]
        count = exam.count
        # By question of the exam: what each student marked and scored.
        self.chosen = [[None] * count for _ in marks]
        scores = [[Fraction(0)] * count for _ in marks]
        for s, m in enumerate(marks):
            for p, chosen in enumerate(m["marks"]):
                q = exam.order[m["variant"]][p]
                self.chosen[s][q] = chosen
                scores[s][q] = exam.score(m["variant"], p, chosen)
        self.totals = [max(Fraction(0), sum(row)) for row in scores]
        self.scores = np.array([[float(x) for x in row] for row in scores]).reshape(len(marks),
                                                                                      count)
        self.counted = [q for q in range(count) if q not in exam.cancelled]
        self.points = np.array([float(t) for t in self.totals])
        n = len(marks)
        self.upper, self.size, _ = group_of(self.totals, True)
        self.lower, _, _ = group_of(self.totals, False)
        self.overlap = n > 0 and bool((self.upper & self.lower).any())

    def exam_row(self):
        pts = self.points
        n = len(pts)
        sd = pts.std(ddof=1) if n >= 2 else math.nan
        a = alpha(self.scores[:, self.counted])
        sem = sd * math.sqrt(1 - a) if not (math.isnan(sd) or math.isnan(a)) else math.nan
        return {"studenci": n, "srednia": pts.mean(), "mediana": float(np.median(pts)),
                "odchylenie": sd, "kr20": a, "sem": sem}

    def counts(self, q, members):
        row = {}
        chosen = [self.chosen[s][q] for s in range(len(self.chosen)) if members[s]]
        for o, letter in enumerate(LETTERS):
            row[letter] = sum(o in c for c in chosen)
        row["puste"] = sum(len(c) == 0 for c in chosen)
        row["podwojne"] = sum(len(c) > 1 for c in chosen)
        return row

    def question_row(self, q):
        n = len(self.chosen)
        everyone = np.ones(n, dtype=bool)
        row = {k: v for k, v in self.counts(q, everyone).items()}
        for group, members in (("gorna", self.upper), ("dolna", self.lower)):
            row.update({f"{group}_{k}": v for k, v in self.counts(q, members).items()})
        nan = math.nan
        if q in self.exam.cancelled:
            row.update(trudnosc=nan, dyskryminacja=nan, korelacja=nan, alfa_bez=nan)
            return row
        item = self.scores[:, q]
        points = float(self.exam.points[q])
        row["trudnosc"] = item.mean() / points
        row["dyskryminacja"] = (item[self.upper].mean() - item[self.lower].mean()) / points \
            if n >= 2 and not self.overlap else nan
        others = [c for c in self.counted if c != q]
        rest = self.scores[:, others].sum(axis=1)
        if n >= 2 and item.var() > 0 and rest.var() > 0:
            row["korelacja"] = stats.pointbiserialr(item, rest).statistic
        else:
            row["korelacja"] = nan
        row["alfa_bez"] = alpha(self.scores[:, others])
        return row


def differences(expected, written, where):
    problems = []
    for name, value in expected.items():
        text = written[name]
        if isinstance(value, float) and math.isnan(value):
            if text != "":
                problems.append(f"{where} {name}: {text}, but it cannot be computed")
            continue
        if text == "":
            problems.append(f"{where} {name}: empty, expected {value!r}")
        elif abs(float(text) - value) > TOLERANCE:
            problems.append(f"{where} {name}: {text}, expected {value!r}")
    return problems


def read_csv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter=";"))


def check(case, directory):
    exam = Exam(case)
    with open(f"{directory}/marks.json", encoding="utf-8") as f:
        figures = Figures(exam, json.load(f))
    report = f"{directory}/wyniki/raport"
    problems = differences(figures.exam_row(), read_csv(f"{report}/egzamin.csv")[0], "egzamin")
    rows = read_csv(f"{report}/pytania.csv")
    if [int(r["pytanie"]) for r in rows] != list(range(1, exam.count + 1)):
        problems.append(f"pytania.csv: questions {[r['pytanie'] for r in rows]}")
    largest = 0.0
    for q, row in enumerate(rows[:exam.count]):
        expected = figures.question_row(q)
        problems += differences(expected, row, f"pytanie {q + 1}")
        for name, value in expected.items():
            if row[name] != "" and isinstance(value, float) and not math.isnan(value):
                largest = max(largest, abs(float(row[name]) - value))
    if case.get("ties") and not (figures.upper.sum() > figures.size and
                                 figures.lower.sum() > figures.size):
        problems.append("the case has no ties at the cuts")
    if case.get("everyoneRight") and figures.scores[:, case["everyoneRight"] - 1].var() != 0:
        problems.append("the question that everyone got right varies")
    print(f"largest difference {largest:.3g} over {exam.count} questions and "
          f"{len(figures.chosen)} students")
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


def main():
    action, name, directory, *flags = sys.argv[1:]
    case = CASES[name]
    warnings.simplefilter("ignore")
    if action == "make":
        Exam(case).make(directory, "--map" in flags)
        return 0
    return check(case, directory)


if __name__ == "__main__":
    sys.exit(main())
