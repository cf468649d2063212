#!/usr/bin/env python3
"""Par of every deal of a range, split into slices run side by side, by one build or two.

    bench/solver/par-range.py [--from 0] [--to 32767] [--slices 64] [--jobs 4]
                              [--pars resources/solver/pars-0-32767.csv] [--csv OUT]
                              SOLVER_BENCH [OTHER_SOLVER_BENCH]

Each slice is `solver_bench par-csv FROM TO` (one thread; each deal's CPU time). With two
builds their slices alternate in one queue, so both meet the same load; the summary says
whether they expanded the same positions. Every par is checked against the table given.
"""
import argparse
import csv
import io
import os
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def run_slice(binary, first, last):
    out = subprocess.run([binary, "par-csv", str(first), str(last)], check=True,
                         capture_output=True, text=True).stdout
    return list(csv.DictReader(io.StringIO(out)))


def quantile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * (len(ordered) - 1) + 0.5))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--from", dest="first", type=int, default=0)
    parser.add_argument("--to", dest="last", type=int, default=32767)
    parser.add_argument("--slices", type=int, default=64)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--pars", default=os.path.join(
        os.path.dirname(__file__), "..", "..", "resources", "solver", "pars-0-32767.csv"))
    parser.add_argument("--csv", help="write the first build's deals here")
    parser.add_argument("builds", nargs="+")
    args = parser.parse_args()

    with open(args.pars) as table:
        known = {int(row["game"]): row["par"] for row in csv.DictReader(table)}
    count = args.last - args.first + 1
    bounds = [(args.first + count * i // args.slices, args.first + count * (i + 1) // args.slices - 1)
              for i in range(args.slices)]
    tasks = [(build, b) for b in bounds if b[0] <= b[1] for build in args.builds]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda task: (task[0], run_slice(task[0], *task[1])), tasks))

    deals = {build: [] for build in args.builds}
    for build, rows in results:
        deals[build].extend(rows)
    failed = False
    for build in args.builds:
        rows = sorted(deals[build], key=lambda row: int(row["game"]))
        times = [float(row["ms"]) for row in rows]
        winnable = [float(row["ms"]) for row in rows if row["par"]]
        wrong = [row["game"] for row in rows
                 if int(row["game"]) in known and row["par"] != known[int(row["game"])]]
        unproven = [row["game"] for row in rows if row["par"].startswith("<=") or row["par"] == "?"]
        print(f"{build}: deals {args.first}..{args.last}")
        print(f"  CPU total {sum(times) / 1e3:.1f} s, median {statistics.median(times):.2f} ms, "
              f"p99 {quantile(times, 0.99):.1f} ms, max {max(times):.0f} ms")
        print(f"  per winnable deal: median {statistics.median(winnable):.2f} ms, "
              f"p99 {quantile(winnable, 0.99):.1f} ms; within 100 ms "
              f"{100 * sum(t <= 100 for t in winnable) / len(winnable):.1f} %")
        print(f"  positions {sum(int(row['nodes']) for row in rows):,}; pars unlike the table: "
              f"{len(wrong)} {wrong[:10]}; unproven: {len(unproven)} {unproven[:10]}")
        slowest = sorted(rows, key=lambda row: -float(row["ms"]))[:10]
        print("  slowest: " + ", ".join(
            f"{row['game']} (par {row['par']}, {float(row['ms']):.0f} ms, {int(row['nodes']):,})"
            for row in slowest))
        failed |= bool(wrong or unproven)
        if args.csv and build == args.builds[0]:
            with open(args.csv, "w", newline="") as out:
                writer = csv.DictWriter(out, fieldnames=["game", "par", "ms", "nodes"])
                writer.writeheader()
                writer.writerows(rows)
    if len(args.builds) == 2:
        a, b = ({row["game"]: row["nodes"] for row in deals[build]} for build in args.builds)
        print("same positions in both builds" if a == b else
              f"positions differ at {sum(a[g] != b.get(g) for g in a)} deals")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
