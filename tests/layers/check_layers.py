#!/usr/bin/env python3
"""Fails when a project include runs across the layers.

Reads every source under the project's root and checks each
`#include "..."` against the table of allowed edges below, and each
`#include <Q...>` against the folders that may use the window toolkit. Prints every
offending include with its file and line, and exits non-zero when there is
one. Usage: check_layers.py <project root>
"""

import os
import re
import sys

# Every folder holding sources belongs to the longest layer that prefixes
# it; "interpreters/*" stands for each interpreter program's own folder. The
# level says how high a layer stands: the application on top, then the
# subsystems (which never include each other), the model, the platform; the
# interpreter programs stand over their common part. Tests, benchmarks and
# tools stand above everything.
LEVEL = {
    "tests": 0,
    "bench": 0,
    "tools": 0,
    "app": 1,
    "rectification": 2,
    "interpretation": 2,
    "interpreters/*": 2,
    "interpreters/common": 3,
    "core": 4,
    "platform": 5,
}
LAYERS = sorted(LEVEL, key=lambda layer: ("*" in layer, -len(layer.split("/"))))

ANY = "*"

# What a layer may include besides itself, as folders or single headers
# from the project's root; each must stand lower. The interpreter programs
# see only the names of the exchange files, the report's line append and the
# circle and house rules of the model: they run as programs of their own.
ALLOWED = {
    "app": ["rectification", "interpretation", "core", "platform"],
    "rectification": ["core", "platform"],
    "interpretation": ["core", "platform"],
    "core": ["platform"],
    "platform": [],
    "interpreters/common": [
        "core/exchange/exchange_file_names.h",
        "core/report/report_lines.h",
        "core/state/longitude_circle.h",
        "core/chart/house_lookup.h",
        "platform",
    ],
    "interpreters/*": [
        "interpreters/common",
        "core/exchange/exchange_file_names.h",
        "core/report/report_lines.h",
        "core/state/longitude_circle.h",
        "core/chart/house_lookup.h",
        "platform",
    ],
    "tests": [ANY],
    "bench": [ANY],
    "tools": [ANY],
}

# The tests of a layer may also use these: the reader of the exchange files
# is tested on what the model's writer writes, over the model's chart
# fixtures.
ALLOWED_IN_TESTS = {
    "interpreters/common": ["core/exchange", "core/chart/testing"],
}

# Where the window toolkit may be included (`#include <Q...>`): the model,
# the subsystems but for their windows, and the interpreter programs build
# without it.
TOOLKIT_ALLOWED = [
    "app",
    "rectification/windows",
    "platform/forms",
    "platform/settings",
    "platform/beep",
    "tests",
    "bench",
    "tools",
]

SOURCE_ENDINGS = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TOOLKIT_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q[A-Za-z]*(/[^>]*)?)>")


def layer_of(path):
    """The layer key and the folder that counts as "itself" for a path: a
    named folder before a wildcard, the longer before the shorter."""
    parts = path.split("/")
    for layer in LAYERS:
        pattern = layer.split("/")
        if len(parts) > len(pattern) and all(p in ("*", q) for p, q in zip(pattern, parts)):
            return layer, "/".join(parts[: len(pattern)])
    return None


def within(path, prefix):
    return prefix == ANY or path == prefix or path.startswith(prefix + "/")


def is_test(path):
    name = os.path.basename(path)
    return re.search(r"_test\.(cpp|cc|c)$", name) is not None or "/testing/" in path


def sources(root):
    for folder, subfolders, files in os.walk(root):
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        # Build trees and hidden folders hold no project sources.
        subfolders[:] = sorted(
            s for s in subfolders if not s.startswith(".") and not (rel == "." and s.startswith("build"))
        )
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield name if rel == "." else rel + "/" + name


def table_problems():
    """The table itself must read top to bottom: every edge runs to a lower
    layer, so none runs back up and layers of one level (the subsystems)
    never include each other."""
    problems = []
    for layer, targets in ALLOWED.items():
        for target in targets:
            if target == ANY:
                continue
            below = layer_of(target + "/")[0]
            if LEVEL[below] <= LEVEL[layer]:
                problems.append(f"the table lets {layer} include {target}, which is not below it")
    return problems


def check(root):
    problems = table_problems()
    for path in sources(root):
        found = layer_of(path)
        if found is None:
            problems.append(f"{path}: its folder is in no layer of the table")
            continue
        layer, itself = found
        allowed = [itself] + ALLOWED[layer]
        if is_test(path):
            allowed += ALLOWED_IN_TESTS.get(layer, [])
        toolkit = any(within(path, prefix) for prefix in TOOLKIT_ALLOWED)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if match and not any(within(match.group(1), prefix) for prefix in allowed):
                    problems.append(f"{path}:{number}: {layer} may not include \"{match.group(1)}\"")
                match = TOOLKIT_INCLUDE.match(line)
                if match and not toolkit:
                    problems.append(f"{path}:{number}: {layer} builds without Qt, yet includes <{match.group(1)}>")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check(sys.argv[1])
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) cross the layers")
        return 1
    print("every include keeps to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
