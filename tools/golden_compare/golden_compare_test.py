#!/usr/bin/env python3
"""Cases for golden_compare: copies of two committed golden cases, each with
one planted difference, and whether the comparison must let it pass as a
change of last bits or catch it."""

import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import golden_compare as gc  # noqa: E402

GOLDEN = Path(__file__).resolve().parents[2] / "tests" / "scenarios" / "rectification_golden"
CASES = ["tokyo_after_midnight", "buenos_aires_english"]


def shift(text, by):
    """A decimal number moved by `by`, written with 17 significant digits."""
    return repr(float(text) + by)


def with_number(line_no, k, change):
    """A mutation: number k of line line_no (both from 0) replaced by change(text)."""
    def mutate(text):
        lines = gc.lines_of(text)
        texts, numbers = gc.tokens_of(lines[line_no])
        numbers[k] = change(numbers[k])
        lines[line_no] = "".join(t + n for t, n in zip(texts, numbers + [""]))
        return "".join(lines)
    return mutate


def replaced(old, new, count=1):
    def mutate(text):
        assert old in text, old
        return text.replace(old, new, count)
    return mutate


def swap_lines(a, b):
    def mutate(text):
        lines = gc.lines_of(text)
        lines[a], lines[b] = lines[b], lines[a]
        return "".join(lines)
    return mutate


def last_bit(hex_text):
    value = float.fromhex(hex_text)
    return (value + abs(value) * 2 ** -52).hex()


# (what is planted, case, file, mutation, caught, the class that differs)
PLANTED = [
    ("a planet's longitude in its last digits", 0, "pl.txt", with_number(2, 0, lambda t: shift(t, 3e-12)), False,
     "positions"),
    ("a planet's longitude by 2e-8", 0, "pl.txt", with_number(2, 0, lambda t: shift(t, 2e-8)), True, "positions"),
    ("the true node by 5e-6", 0, "pl.txt", with_number(11, 0, lambda t: shift(t, 5e-6)), False, "nodes"),
    ("Lilith by 2e-5", 0, "pl.txt", with_number(14, 0, lambda t: shift(t, 2e-5)), True, "nodes"),
    ("a candidate's ascendant in its last bit", 0, "candidates.txt", with_number(3, 2, last_bit), False,
     "positions"),
    ("a candidate's score", 0, "candidates.txt", with_number(3, 0, lambda t: (float.fromhex(t) + 1).hex()), True,
     "decisions"),
    ("points of an award in the log", 0, "variant.doc", with_number(4, 2, lambda t: str(int(t) + 1)), True,
     "decisions"),
    ("an ascendant of the log by 1e-11", 1, "variant.doc", with_number(2, 1, lambda t: shift(t, 1e-11)), False,
     "positions"),
    ("two rows of the result swapped", 0, "resultat.doc", swap_lines(4, 5), True, None),
    ("the sign of a result row", 1, "result.doc", replaced("SAGITTARIUS", "CAPRICORN"), True, None),
    ("the chosen Greenwich hour", 0, "ex22.txt", with_number(14, 0, lambda t: shift(t, 0.01)), True, "decisions"),
    ("a PAG mark lost", 0, "w1.txt", replaced('"PAG"', ""), True, None),
    ("an aspect tally by 1e-9", 0, "hh.txt", with_number(0, 0, lambda t: shift(t, 1e-9)), False, "derived"),
    ("an aspect tally by 1e-3", 0, "hh.txt", with_number(0, 0, lambda t: shift(t, 1e-3)), True, "derived"),
    ("a separation of two planets by 1e-7", 0, "www.txt", with_number(0, 0, lambda t: shift(t, 1e-7)), True,
     "derived"),
    ("an ascendant the window printed, by 1e-9", 1, "window.txt",
     with_number(18, 5, lambda t: shift(t, 1e-9)), False, "positions"),
    ("line ends of CR LF become LF", 0, "doma.txt", replaced("\r\n", "\n", -1), True, None),
    ("a line more", 0, "stat.txt", lambda text: text + "0\r\n", True, None),
    ("a message of the picture box", 0, "out.txt", replaced("af.txt", "af.dat"), True, None),
]


class GoldenCompareTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="golden-compare-"))
        self.reference = self.folder / "reference"
        for case in CASES:
            shutil.copytree(GOLDEN / case, self.reference / case)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def candidate_with(self, case, name, mutate):
        candidate = self.folder / "candidate"
        shutil.rmtree(candidate, ignore_errors=True)
        shutil.copytree(self.reference, candidate)
        path = candidate / CASES[case] / name
        encoding = "utf-8" if name in gc.TEST_RECORDS else "cp1251"
        before = path.read_bytes().decode(encoding)
        after = mutate(before)
        self.assertNotEqual(before, after, "nothing planted")
        path.write_bytes(after.encode(encoding))
        return candidate

    def test_equal_sets_have_nothing_to_say(self):
        text, faults = gc.compare_sets(self.reference, self.reference)
        self.assertEqual(faults, 0, text)
        self.assertIn("0 differ", text)
        self.assertIn("decisions: all equal", text)
        self.assertIn("verdict: last bits only", text)

    def test_planted_differences(self):
        for what, case, name, mutate, caught, klass in PLANTED:
            with self.subTest(what):
                comparison = gc.Comparison(listed=5)
                candidate = self.candidate_with(case, name, mutate)
                for c in CASES:
                    for file in sorted(p.name for p in (self.reference / c).iterdir()):
                        comparison.compare_file(c, file, self.reference / c / file, candidate / c / file)
                self.assertEqual(bool(comparison.faults), caught, comparison.faults)
                if klass:
                    self.assertEqual(comparison.differ[klass], 1, comparison.differ)
                    self.assertEqual(sum(comparison.differ.values()), 1, comparison.differ)

    def test_wrapped_cusp_counts_its_difference_round_the_circle(self):
        candidate = self.candidate_with(0, "doma.txt", with_number(0, 0, lambda t: "359.999999999999"))
        reference_cusp = self.reference / CASES[0] / "doma.txt"
        text = reference_cusp.read_bytes().decode("cp1251")
        reference_cusp.write_bytes(with_number(0, 0, lambda t: "0.000000000001")(text).encode("cp1251"))
        summary, faults = gc.compare_sets(self.reference, candidate)
        self.assertEqual(faults, 0, summary)
        self.assertRegex(summary, r"positions .* 1 +2(\.\d+)?e-12 deg")

    def test_missing_file_and_case_are_faults(self):
        candidate = self.candidate_with(0, "pl.txt", with_number(2, 0, lambda t: shift(t, 1e-12)))
        (candidate / CASES[0] / "ma.txt").unlink()
        shutil.rmtree(candidate / CASES[1])
        summary, faults = gc.compare_sets(self.reference, candidate)
        self.assertEqual(faults, 2, summary)
        self.assertIn("ma.txt: missing in the candidate set", summary)
        self.assertIn(f"{CASES[1]}: case missing in the candidate set", summary)

    def test_summary_names_the_largest_difference_of_each_class(self):
        candidate = self.candidate_with(0, "pl.txt", with_number(2, 0, lambda t: shift(t, 4e-9)))
        summary, faults = gc.compare_sets(self.reference, candidate)
        self.assertEqual(faults, 0, summary)
        self.assertRegex(summary, r"positions .* 1 +4e-09 deg +\(tokyo_after_midnight/pl.txt line 3")


if __name__ == "__main__":
    unittest.main()
