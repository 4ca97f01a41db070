#!/usr/bin/env python3
"""Compares two sets of rectification golden folders by what they say, not
by their bytes: a change of the ephemeris library's last bits must leave
every decision and every text as it was and move each number by no more than
its class allows.

    golden_compare.py REFERENCE CANDIDATE [--list N]

REFERENCE and CANDIDATE each hold one folder per case (as
tests/scenarios/rectification_golden does): the rectification log
"variant.doc", the result file ("resultat.doc" or "result.doc"), the
seventeen exchange files (cp1251, CR LF), and the test's own records
"candidates.txt" (hexadecimal floats), "window.txt", "out.txt" and
"fields.txt" (UTF-8).

Each line is cut into its numbers and the text between them. The texts must
be equal (line ends included); so must every number that is a decision (a
score, a time, a date, a count, a status). The other numbers may differ by:

    positions   1e-8 deg      the planets' longitudes (Selena and Proserpina
                              too) and the cusps
    nodes       1e-5 deg      the true node, Ketu, the apogees (Lilith, Druj)
    motions     1e-6 deg/day  daily motions
    derived     the sum of the allowances of what they derive from: the
                separations of two bodies ("www.txt"); 1e-5 for the aspect
                tallies and the chart's aspect totals, which take in the nodes

Prints a summary (files, numbers compared and differing, the largest
difference per class, whether the decisions are equal) and the first faults;
the exit status is 0 when there is none, 1 otherwise, 2 on wrong use.
"""

import argparse
import math
import re
import sys
from pathlib import Path

# Allowed difference per class; None: must be equal.
TOLERANCE = {
    "positions": 1e-8,
    "nodes": 1e-5,
    "motions": 1e-6,
    "derived": None,  # per number, see derived_tolerance
    "decisions": None,
}
CLASSES = ["positions", "nodes", "motions", "derived", "decisions"]
UNITS = {"positions": "deg", "nodes": "deg", "motions": "deg/day", "derived": "", "decisions": ""}
DERIVED_TALLY_TOLERANCE = 1e-5

EXCHANGE_FILES = ["doma.txt", "pl.txt", "stat.txt", "bh.txt", "afet.txt", "kosm.txt", "hpb.txt", "hhb.txt",
                  "hpf.txt", "hp.txt", "hh.txt", "w.txt", "w1.txt", "ma.txt", "mi.txt", "www.txt", "ex22.txt"]
TEST_RECORDS = ["candidates.txt", "window.txt", "out.txt", "fields.txt"]  # written by the test, UTF-8
RESULT_FILES = ["resultat.doc", "result.doc"]
TALLY_FILES = {"hpb.txt", "hhb.txt", "hpf.txt", "hp.txt", "hh.txt"}
MARK_FILES = {"w1.txt": "PAG marks", "w.txt": "kindness marks"}  # quoted texts, one per body

# Body index (1 Sun ... 17 Druj) of each line of "pl.txt": its class.
NODE_BODIES = {12, 13, 15, 17}  # true node, Ketu, Lilith (mean apogee), Druj (osculating apogee)


def body_class(body):
    return "nodes" if body in NODE_BODIES else "positions"


# Pairs i < j of bodies 1..16, line by line, as "www.txt" holds them.
PAIRS = [(i, j) for i in range(1, 16) for j in range(i + 1, 17)]

HEX = r"-?0x[0-9a-fA-F]+(?:\.[0-9a-fA-F]*)?p[+-]?\d+"
DECIMAL = r"-?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?"
NUMBER = re.compile(f"{HEX}|{DECIMAL}")
LINE = re.compile(r"[^\r\n]*(?:\r\n|\n|\r|$)")


def value_of(text):
    return float.fromhex(text) if "x" in text else float(text)


def lines_of(text):
    """The lines with their ends; a last line without an end is kept."""
    found = [m.group(0) for m in LINE.finditer(text)]
    return [line for line in found if line]


def tokens_of(line):
    """(texts, numbers): the texts around and between the numbers."""
    texts, numbers, at = [], [], 0
    for m in NUMBER.finditer(line):
        texts.append(line[at:m.start()])
        numbers.append(m.group(0))
        at = m.end()
    texts.append(line[at:])
    return texts, numbers


def read_text(path):
    data = path.read_bytes()
    return data.decode("utf-8" if path.name in TEST_RECORDS else "cp1251")


class Number:
    """Where a number stands and what it is."""

    def __init__(self, klass, tolerance=None, circle=False, group="other numbers"):
        self.klass = klass
        self.tolerance = TOLERANCE[klass] if tolerance is None else tolerance
        self.circle = circle  # a longitude: its difference is taken round the circle
        self.group = group


DECISION = Number("decisions")


def classify(name, line_no, lines, texts, k):
    """The meaning of number k of line line_no (from 0) of file `name`."""
    before = texts[k]
    after = texts[k + 1]
    if name == "pl.txt":
        return Number(body_class(line_no + 1), circle=True)
    if name == "doma.txt":
        return Number("positions", circle=True) if line_no < 12 else DECISION
    if name == "www.txt":
        i, j = PAIRS[line_no] if line_no < len(PAIRS) else (0, 0)
        tolerance = TOLERANCE[body_class(i)] + TOLERANCE[body_class(j)]
        return Number("derived", tolerance=tolerance)
    if name in TALLY_FILES:
        return Number("derived", tolerance=DERIVED_TALLY_TOLERANCE)
    if name == "ex22.txt":
        record = line_no + 18
        if record in (38, 39):
            return Number("derived", tolerance=DERIVED_TALLY_TOLERANCE)
        if record == 32:
            return Number("decisions", group="chosen time")
        return DECISION
    if name == "candidates.txt":
        if k == 2:
            return Number("positions", circle=True)
        return Number("decisions", group="candidate scores" if k == 0 else "candidate times and dates")
    if name == "variant.doc":
        if re.search(r"(Acцендент|ASCENDANT)\s*$", before):
            return Number("positions", circle=True)
        return Number("decisions", group="scoring log")
    if name in RESULT_FILES or name == "window.txt":
        if re.match(r"\s*(гр\.|dg\.)", after):
            return Number("positions")  # degrees within the sign named after it
        if name == "window.txt" and ("Анализируется" in lines[line_no] or
                                     (line_no > 0 and "Analysis:" in lines[line_no - 1])):
            return Number("positions", circle=True)  # the ascendants of the scanned candidates
        return Number("decisions", group="ranking and chosen time")
    if name == "fields.txt":
        return Number("decisions", group="chosen time")
    return DECISION


class Comparison:
    def __init__(self, listed):
        self.listed = listed
        self.faults = []
        self.files = 0
        self.lines = 0
        self.compared = {c: 0 for c in CLASSES}
        self.differ = {c: 0 for c in CLASSES}
        self.largest = {c: (0.0, "") for c in CLASSES}
        self.groups = {}  # decision group -> [compared, differing]
        self.text_faults = 0
        self.over = 0

    def fault(self, text):
        self.faults.append(text)

    def compare_file(self, case, name, a_path, b_path):
        where = f"{case}/{name}"
        if not b_path.exists():
            self.fault(f"{where}: missing in the candidate set")
            return
        if not a_path.exists():
            self.fault(f"{where}: not in the reference set")
            return
        self.files += 1
        try:
            a_lines, b_lines = lines_of(read_text(a_path)), lines_of(read_text(b_path))
        except UnicodeDecodeError as error:
            self.fault(f"{where}: cannot be read ({error})")
            return
        if len(a_lines) != len(b_lines):
            self.text_faults += 1
            self.fault(f"{where}: {len(b_lines)} lines where the reference has {len(a_lines)}")
            return
        for n, (a, b) in enumerate(zip(a_lines, b_lines)):
            self.lines += 1
            self.compare_line(where, name, n, a_lines, a, b)

    def compare_line(self, where, name, n, lines, a, b):
        if name in MARK_FILES:
            group = self.groups.setdefault(MARK_FILES[name], [0, 0])
            group[0] += 1
            group[1] += a != b
        a_texts, a_numbers = tokens_of(a)
        b_texts, b_numbers = tokens_of(b)
        if a_texts != b_texts or len(a_numbers) != len(b_numbers):
            self.text_faults += 1
            self.fault(f"{where} line {n + 1}: the text differs: {a.rstrip()!r} / {b.rstrip()!r}")
            return
        for k, (x, y) in enumerate(zip(a_numbers, b_numbers)):
            meaning = classify(name, n, lines, a_texts, k)
            self.compare_number(f"{where} line {n + 1}", meaning, x, y)

    def compare_number(self, where, meaning, x, y):
        klass = meaning.klass
        self.compared[klass] += 1
        group = None
        if klass == "decisions":
            group = self.groups.setdefault(meaning.group, [0, 0])
            group[0] += 1
        if x == y:
            return
        self.differ[klass] += 1
        if group is not None:
            group[1] += 1
            self.fault(f"{where}: decision {x} became {y}")
            return
        diff = abs(value_of(x) - value_of(y))
        if meaning.circle:
            diff = abs(math.remainder(value_of(x) - value_of(y), 360.0))
        if diff > self.largest[klass][0]:
            self.largest[klass] = (diff, f"{where}: {x} / {y}")
        if not diff <= meaning.tolerance:
            self.over += 1
            self.fault(f"{where}: {x} / {y} differ by {diff:.3g}, over {meaning.tolerance:g} ({klass})")

    def summary(self, reference, candidate, cases):
        out = [f"golden comparison: {reference} (reference) / {candidate}",
               f"cases: {len(cases)}; files: {self.files} compared; lines: {self.lines}",
               f"numbers: {sum(self.compared.values())} compared, {sum(self.differ.values())} differ",
               f"  {'class':<11}{'allowed':>16}{'compared':>10}{'differ':>8}  largest difference"]
        for klass in CLASSES:
            if klass == "derived":
                allowed = "by source"
            elif TOLERANCE[klass] is None:
                allowed = "equal"
            else:
                allowed = f"{TOLERANCE[klass]:g} {UNITS[klass]}"
            diff, where = self.largest[klass]
            largest = f"{diff:.3g} {UNITS[klass]}  ({where})" if where else "-"
            if klass == "decisions":
                largest = "-"
            out.append(f"  {klass:<11}{allowed:>16}{self.compared[klass]:>10}{self.differ[klass]:>8}  {largest}")
        decisions_equal = self.differ["decisions"] == 0 and self.text_faults == 0
        out.append("decisions: " + ("all equal" if decisions_equal else "NOT equal"))
        for name in sorted(self.groups):
            compared, differing = self.groups[name]
            out.append(f"  {name}: {compared} compared, " + ("equal" if not differing else f"{differing} differ"))
        out.append("texts outside the numbers: " +
                   ("equal" if self.text_faults == 0 else f"{self.text_faults} lines or files differ"))
        out.append(f"numbers beyond their allowance: {self.over}")
        out.append("verdict: " + ("last bits only" if not self.faults else f"{len(self.faults)} faults"))
        for fault in self.faults[:self.listed]:
            out.append("  " + fault)
        if len(self.faults) > self.listed:
            out.append(f"  ... and {len(self.faults) - self.listed} more")
        return "\n".join(out)


def case_files(folder):
    return sorted(p.name for p in folder.iterdir() if p.is_file())


def compare_sets(reference, candidate, listed=20):
    """(summary text, number of faults)."""
    comparison = Comparison(listed)
    a_cases = {p.name for p in reference.iterdir() if p.is_dir()}
    b_cases = {p.name for p in candidate.iterdir() if p.is_dir()}
    for case in sorted(a_cases - b_cases):
        comparison.fault(f"{case}: case missing in the candidate set")
    for case in sorted(b_cases - a_cases):
        comparison.fault(f"{case}: case not in the reference set")
    cases = sorted(a_cases & b_cases)
    for case in cases:
        names = sorted(set(case_files(reference / case)) | set(case_files(candidate / case)))
        for name in names:
            comparison.compare_file(case, name, reference / case / name, candidate / case / name)
    return comparison.summary(reference, candidate, cases), len(comparison.faults)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("reference", type=Path)
    parser.add_argument("candidate", type=Path)
    parser.add_argument("--list", type=int, default=20, help="faults to list (default 20)")
    options = parser.parse_args(argv)
    for folder in (options.reference, options.candidate):
        if not folder.is_dir():
            print(f"{folder}: no such folder", file=sys.stderr)
            return 2
    text, faults = compare_sets(options.reference, options.candidate, options.list)
    print(text)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
