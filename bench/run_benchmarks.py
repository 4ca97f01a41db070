#!/usr/bin/env python3
"""Runs every benchmark of a build on one core and prints each figure beside
its budget, so that a regression shows at a glance.

    cmake --build build --target benchmarks        # builds them, then this
    bench/run_benchmarks.py [--build build] [--cpu N] [--filter REGEX] [-- ARGS]

Every executable named *_bench in <build>/bin runs pinned to one core with
taskset (by default the last core this process may use; pick a quiet one with
--cpu). ARGS after "--" go to every benchmark (--benchmark_repetitions=5, say).
The figure is the wall-clock time per iteration: the interpreter programs run
as processes, so the time of the calling thread alone would miss them. A row
reads "ok", "OVER" (past its budget) or "-" (no budget); the exit status is 1
when a figure is over its budget or a benchmark failed.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# (program, benchmark name pattern, budget in seconds, what the budget is)
BUDGETS = [
    ("drivers_bench", r"^BM_FiveDrivers\b", 50e-3, "the interpretation drivers together"),
    ("sunsign_bench", r"^BM_InterpretSunSign/", 5e-3, "the Sun-sign chapter"),
    ("sidereal_bench", r"^BM_SiderealDriver", 20e-3, "the sidereal chapters"),
    ("interpreters_bench", r"^BM_Program(OverFullSet|Run)/", 10e-3, "one interpreter program"),
    ("interpreters_bench", r"^BM_NineProgramsToTheEnd\b", 100e-3, "the nine programs"),
    ("pass_bench", r"^BM_PlainPass\b", 50e-3, "a plain pass, new chart"),
    ("rectification_bench", r"^FullDayScan/TenEvents", 0.2, "a full-day rectification"),
    ("rectification_pass_bench", r"^WholeDayRectificationPass/", 0.3, "the window's rectification pass"),
    ("interpretation_bench", r"^BM_InterpretationClickToReport\b", 1.0, "an interpretation, nine programs"),
    ("ephemeris_bench", r"^BM_WarmRara\b", 0.5e-6, "the Rara in the scan's pattern"),
    ("ephemeris_bench", r"^BM_WarmHouses\b", 2e-6, "a house set in the scan's pattern"),
]

WIDTH = 64  # the longest names, with their repetition suffixes

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def budget_of(program, name):
    for prog, pattern, seconds, what in BUDGETS:
        if prog == program and re.search(pattern, name):
            return seconds, what
    return None, ""


def readable(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6), ("ns", 1e-9)):
        if seconds >= scale or unit == "ns":
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds} s"


def default_cpu():
    return max(os.sched_getaffinity(0))


def run_one(executable, cpu, extra):
    """The benchmark's JSON report, or an error text."""
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    command = ["taskset", "-c", str(cpu), str(executable), "--benchmark_format=json", *extra]
    # A temporary folder of its own: benchmarks that work in a fixed folder
    # under it do not meet another run of theirs.
    with tempfile.TemporaryDirectory(prefix="zorvic-bench-") as scratch:
        env["TMPDIR"] = scratch
        try:
            done = subprocess.run(command, env=env, cwd=scratch, capture_output=True, text=True, timeout=1800)
        except subprocess.TimeoutExpired:
            return None, "no end within 30 minutes"
    try:
        report = json.loads(done.stdout)
    except json.JSONDecodeError:
        report = None
    if done.returncode != 0:
        signal = f"signal {-done.returncode}" if done.returncode < 0 else f"status {done.returncode}"
        return report, f"ended with {signal}"
    if report is None:
        return None, "no report"
    return report, None


def counters_of(entry):
    known = {
        "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
        "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "aggregate_name",
        "aggregate_unit", "error_occurred", "error_message", "label",
    }
    parts = []
    for key, value in entry.items():
        if key in known:
            continue
        parts.append(f"{key}={value:.4g}" if isinstance(value, float) else f"{key}={value}")
    if entry.get("label"):
        parts.append(entry["label"])
    return " ".join(parts)


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", type=Path, default=here.parent / "build", help="the build folder")
    parser.add_argument("--cpu", type=int, default=default_cpu(), help="the core to run on")
    parser.add_argument("--filter", default="", help="only programs whose name matches")
    parser.add_argument("args", nargs="*", help="passed to every benchmark (after --)")
    options = parser.parse_args()

    options.build = options.build.resolve()  # the benchmarks run in folders of their own
    programs = sorted(p for p in (options.build / "bin").glob("*_bench") if os.access(p, os.X_OK))
    programs = [p for p in programs if re.search(options.filter, p.name)]
    if not programs:
        print(f"no benchmark in {options.build / 'bin'}: build them first", file=sys.stderr)
        return 1

    load = " ".join(Path("/proc/loadavg").read_text().split()[:3])
    print(f"one core: CPU {options.cpu} (taskset); time = wall clock per iteration; load average {load}")
    print(f"{'benchmark':<{WIDTH + 2}} {'time':>10}  {'budget':>8}  verdict")
    failed = over = 0
    for program in programs:
        print(f"{program.name}", flush=True)
        report, error = run_one(program, options.cpu, options.args)
        for entry in (report or {}).get("benchmarks", []):
            name = entry["name"]
            if entry.get("error_occurred"):
                failed += 1
                print(f"  {name:<{WIDTH}} {'failed':>10}  {'':>8}  {entry.get('error_message', '')}")
                continue
            aggregate = entry.get("aggregate_name", "")
            if entry.get("run_type") == "aggregate" and entry.get("aggregate_unit", "time") != "time":
                print(f"  {name:<{WIDTH}} {entry['real_time']:>10.3g}")  # a ratio such as _cv
                continue
            seconds = entry["real_time"] * UNIT_SECONDS[entry.get("time_unit", "ns")]
            budget, what = budget_of(program.name, name)
            if aggregate == "stddev":
                print(f"  {name:<{WIDTH}} {readable(seconds):>10}")
                continue
            if budget is None:
                verdict, budget_text = "-", ""
            else:
                budget_text = readable(budget)
                verdict = "ok" if seconds <= budget else "OVER"
                over += verdict == "OVER"
            extra = counters_of(entry)
            print(f"  {name:<{WIDTH}} {readable(seconds):>10}  {budget_text:>8}  {verdict:<4} {what}"
                  f"{'  ' + extra if extra else ''}".rstrip())
        if error:
            failed += 1
            print(f"  {program.name} {error}")
    print(f"{over} over budget, {failed} failed")
    return 1 if over or failed else 0


if __name__ == "__main__":
    sys.exit(main())
