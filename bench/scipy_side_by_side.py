#!/usr/bin/env python3
# Not a project dependency: Debian's python3-scipy (apt-get install -y python3-scipy), run with
# the system's interpreter:
#   /usr/bin/python3 bench/scipy_side_by_side.py [build/bench/firno_ident_bench] [build/bin/firno]
# Fits the three least-squares cases of firno_ident_bench (the same records of 1/((2p+1)(p+1)),
# N = 100, dt = 0.2) with scipy.optimize.least_squares from the same area estimates (taken from
# `firno --approximate KIND FILE --values`), and prints one table: firno's median for the area
# method and its refinement together, scipy's median for the refinement alone, their ratio, and
# both fits' S1 and S2, so the two are seen to reach the same minimum.
import json
import math
import os
import statistics
import subprocess
import sys
import tempfile
import timeit

import numpy as np
from scipy.optimize import least_squares
from scipy.signal import residue

ROUNDS = 5
# (benchmark case, --approximate kind, order, delay of the record, disturbance)
CASES = (("secondOrder", 2, 2, 0.0, 0.0),
         ("secondOrderWithDelay", 4, 2, 0.6, 0.0),
         ("thirdOrderWithDelay", 5, 3, 0.6, 0.003))


def record(delay, disturbance):
    # As plantRecord in firno_ident_bench.cpp.
    y = []
    for i in range(100):
        t = i * 0.2 - delay
        v = 0.0 if t <= 0 else 1 - 2 * math.exp(-t / 2) + math.exp(-t)
        if i > 0:
            v += disturbance * math.sin(12.9898 * i + 78.233 * i * i)
        y.append(v)
    return np.array(y)


def area_estimates(firno, kind, y):
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "record.dat")
        with open(data, "w", newline="") as f:
            f.write("0.2\r\n100\r\n" + "".join(" %.17g\r\n" % v for v in y))
        out = subprocess.run([firno, "--approximate", str(kind), data, "--values",
                              "--least-squares"], check=True, capture_output=True,
                             text=True, cwd=folder).stdout
    values = {}
    for line in out.splitlines():
        name, _, value = line.partition(" ")
        try:
            values[name] = float(value)
        except ValueError:
            pass  # settled yes, ls.status converged
    return values


def step(params, order, with_delay, t):
    # K / (S3 p^3 + S2 p^2 + S1 p + 1), shifted by tau: its step response by partial fractions.
    s = params[:order]
    gain = params[order]
    tau = params[order + 1] if with_delay else 0.0
    denominator = np.concatenate((s[::-1], [1.0, 0.0]))
    r, p, _ = residue([gain], denominator)
    shifted = np.clip(t - tau, 0.0, None)
    with np.errstate(over="ignore", invalid="ignore"):  # trial steps may leave the stable side
        return np.real(np.exp(np.outer(shifted, p)) @ r)


def fit(y, order, with_delay, start):
    t = np.arange(len(y)) * 0.2
    return least_squares(lambda q: step(q, order, with_delay, t) - y, start, method="lm")


def ours(binary):
    out = subprocess.run(
        [binary, "--benchmark_filter=^approximationWithLeastSquares/",
         "--benchmark_repetitions=%d" % ROUNDS, "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
            medians[b["run_name"].split("/")[1]] = b["cpu_time"] * scale
    return medians


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else "build/bench/firno_ident_bench"
    firno = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/bin/firno")
    firno_us = ours(bench)
    print("case                   firno area+LM   scipy LM only   ratio    S1 firno/scipy"
          "          S2 firno/scipy")
    for name, kind, order, delay, disturbance in CASES:
        y = record(delay, disturbance)
        values = area_estimates(firno, kind, y)
        with_delay = "tau" in values
        start = [values["S%d" % (k + 1)] for k in range(order)] + [1.0]
        if with_delay:
            start.append(values["tau"])
        result = fit(y, order, with_delay, start)
        runs = 20
        times = [timeit.timeit(lambda: fit(y, order, with_delay, start), number=runs) / runs
                 for _ in range(ROUNDS)]
        scipy_us = statistics.median(times) * 1e6
        print("%-22s %10.1f us   %10.1f us   %6.4f  %.6f/%.6f   %.6f/%.6f" % (
            name, firno_us[name], scipy_us, firno_us[name] / scipy_us,
            values.get("ls.S1", float("nan")), result.x[0],
            values.get("ls.S2", float("nan")), result.x[1]))


if __name__ == "__main__":
    main()
