#!/usr/bin/env python3
# Not a project dependency: Debian's python3-numpy (apt-get install -y python3-numpy), run with
# the system's interpreter:
#   /usr/bin/python3 bench/numpy_side_by_side.py [build/bench/invlaplace_calc_bench]
# Times computeTimeFunction (Google Benchmark, the binary given) and numpy.roots on the same
# denominators, in turn, several rounds, and prints one table of the medians and their ratio;
# then numpy's vectorised evaluation of the plot's 400 points beside evaluateFourHundredGridPoints.
import json
import statistics
import subprocess
import sys
import timeit

import numpy as np

DEGREES = (5, 10, 20)
ROUNDS = 5


def denominator(n):
    # Pairs -k/2 +- k*i (and -1 for odd n): as problemOfDegree in invlaplace_calc_bench.cpp.
    b = np.poly1d([1.0])
    for k in range(1, n // 2 + 1):
        b = b * np.poly1d([1, k, 1.25 * k * k])
    if n % 2:
        b = b * np.poly1d([1, 1])
    return b.coeffs


def ours(binary, name):
    out = subprocess.run(
        [binary, "--benchmark_filter=^%s/" % name, "--benchmark_repetitions=3",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            n = int(b["run_name"].split("/")[1])
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
            medians[n] = b["cpu_time"] * scale
    return medians


def numpy_roots(n):
    c = denominator(n)
    reps = 2000
    return statistics.median(timeit.repeat(lambda: np.roots(c), number=reps, repeat=3)) / reps * 1e6


def numpy_grid(n):
    p = np.roots(denominator(n))
    coef = np.ones(n)
    times = np.arange(400) * 0.025
    reps = 1000

    def f():
        return (coef[None, :] * np.exp(np.outer(times, p))).real.sum(axis=1)

    return statistics.median(timeit.repeat(f, number=reps, repeat=3)) / reps * 1e6


def table(binary, name, peer, peer_name):
    a = {n: [] for n in DEGREES}
    b = {n: [] for n in DEGREES}
    for _ in range(ROUNDS):  # in turn, so that a drift of the machine's speed meets both
        for n, t in ours(binary, name).items():
            a[n].append(t)
        for n in DEGREES:
            b[n].append(peer(n))
    print("| n | %s, us | %s, us | ratio |" % (name, peer_name))
    print("|---|---|---|---|")
    for n in DEGREES:
        x, y = statistics.median(a[n]), statistics.median(b[n])
        print("| %d | %.1f | %.1f | %.2f |" % (n, x, y, x / y))
    print()


binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/invlaplace_calc_bench"
table(binary, "computeTimeFunctionOfDegree", numpy_roots, "numpy.roots")
table(binary, "evaluateFourHundredGridPoints", numpy_grid, "numpy 400 points")
