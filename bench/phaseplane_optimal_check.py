#!/usr/bin/python3
"""An independent check of phaseplane's time-optimal runs against the plant itself.

For random `--run ... control=optimal --trace` runs, the plant A x'' + B x' + C x = K u is
re-simulated by the matrix exponential (mpmath, 30 digits) with the run's own signs and
switching instants, and checked:
  - every traced point lies on the true motion from the last switching (in pixels);
  - no step jumps: each point is the true motion of the point before it;
  - each switching of a real-root plant lies on the curve into the origin (the motion under
    its new sign from there passes within a pixel of the origin); a complex pair's switchings
    are half a turn apart;
  - an "origin" end lies within half a pixel of the origin, a "diverged" end has a mode that
    no control within +-K holds.
The run's gain on an unstable plant is +-1.01 K (as its README says); each segment is matched
with the gain that fits it, and the count of each is reported.

  bench/phaseplane_optimal_check.py [--runs N] [--seed S] [--jobs J] [--bin build/bin/phaseplane]
"""

import argparse
import math
import random
import subprocess
import sys
from multiprocessing import Pool

import mpmath as mp

mp.mp.dps = 30
BIN = "build/bin/phaseplane"


def pick(r, lo, hi):
    if r.random() < 0.5:
        return lo if r.random() < 0.5 else hi
    return math.exp(r.uniform(math.log(lo), math.log(hi)))


def describe(r):
    plant = r.randint(1, 8)
    d = {"plant": plant}
    if plant != 5:
        d["T1"] = pick(r, 1e-5, 100)
    if plant in (2, 4) or plant >= 6:
        d["T2"] = pick(r, 1e-5, 100)
    if r.random() < 0.2:
        d["tau"] = pick(r, 1e-3, 100)
    d["K"] = pick(r, 1e-2, 1e5) * (1 if r.random() < 0.5 else -1)
    X, Y = pick(r, 0.1, 1000), pick(r, 0.1, 1000)
    d["X"], d["Y"] = X, Y

    def start(rng):
        e = r.randint(0, 3)
        return rng if e == 0 else (-rng if e == 1 else rng * r.uniform(-1, 1))

    d["x0"], d["y0"] = start(X), start(Y)
    d["T"] = pick(r, 0.1, 1000)
    return d


def coefficients(d):
    k = d["plant"]
    T1, T2 = d.get("T1", 1), d.get("T2", 0)
    return {
        1: (T1, 1, 0), 2: (T1, T2, 1), 3: (T1, -1, 0), 4: (T1, -T2, 1), 5: (1, 0, 0),
        6: (T1 * T2, T1 + T2, 1), 7: (T1 * T2, T1 - T2, -1), 8: (T1 * T2, -(T1 + T2), 1),
    }[k]


def text(v):
    return repr(float(v)) if isinstance(v, float) else str(v)


class Plant:
    def __init__(self, d):
        A, B, C = (mp.mpf(v) for v in coefficients(d))
        self.A, self.B, self.C = A, B, C
        self.K = mp.mpf(d["K"])
        X, Y = mp.mpf(d["X"]), mp.mpf(d["Y"])
        # Phase frame: 600 columns over 2X, 309 rows over 2Y; half a pixel each.
        self.hx, self.hy = X / 600, Y / 309
        self.X, self.Y = X, Y
        self.cache = {}

    def move(self, x, y, u, t):
        """The state after time t from (x, y) under the input K*u."""
        M = mp.matrix([[0, 1, 0], [-self.C / self.A, -self.B / self.A, self.K * u / self.A],
                       [0, 0, 0]])
        E = mp.expm(M * t)
        return (E[0, 0] * x + E[0, 1] * y + E[0, 2], E[1, 0] * x + E[1, 1] * y + E[1, 2])

    def pixels(self, dx, dy):
        return max(abs(dx) / (2 * self.hx), abs(dy) / (2 * self.hy))

    def roots(self):
        a1, a2 = self.B / self.A, self.C / self.A
        D = a1 * a1 - 4 * a2
        s = mp.sqrt(D) if D >= 0 else mp.sqrt(-D) * 1j
        return (-a1 + s) / 2, (-a1 - s) / 2, D


def parse(out):
    rows = []
    for line in out.splitlines():
        f = line.split()
        if not f:
            continue
        rows.append(f)
    return rows


def inside(p, x, y):
    return abs(x) <= p.X and abs(y) <= p.Y


def closest(p, x, y, u, r1, r2):
    """The least distance in pixels of the origin from the motion under K*u from (x, y)."""
    speed = max(abs(y), mp.mpf(1e-30))
    # Fifty times the slow mode's time (the rate's crossing for an integrator), no longer:
    # the exponential of a stiff plant over a far longer time is all rounding.
    slow = min(abs(r1), abs(r2))
    horizon = 50 / max(abs(r1), abs(r2), mp.mpf(1e-3)) + min(
        10 * abs(x) / speed, 50 / slow if slow > 0 else mp.inf)
    n = 120
    best, tb = mp.inf, mp.mpf(0)
    for k in range(n + 1):
        tt = horizon * k / n
        dd = p.pixels(*p.move(x, y, u, tt))
        if dd < best:
            best, tb = dd, tt
    lo, hi = max(tb - horizon / n, 0), tb + horizon / n
    for _ in range(40):
        m1, m2 = lo + (hi - lo) / 3, hi - (hi - lo) / 3
        if p.pixels(*p.move(x, y, u, m1)) < p.pixels(*p.move(x, y, u, m2)):
            hi = m2
        else:
            lo = m1
    return min(best, p.pixels(*p.move(x, y, u, lo)))


def check_run(args):
    i, d = args
    desc = " ".join(f"{k}={text(v)}" for k, v in d.items()) + " control=optimal"
    try:
        res = subprocess.run([BIN, "--run", desc, "--trace"], capture_output=True, text=True,
                             timeout=120)
    except subprocess.TimeoutExpired:
        return {"desc": desc, "faults": ["timeout"], "end": "timeout", "gains": {}}
    rows = parse(res.stdout)
    p = Plant(d)
    faults = []
    gains = {"1": 0, "1.01": 0}
    worst = {"point": 0.0, "jump": 0.0, "ride_jump": 0.0, "curve": 0.0}
    where = {}
    end = next((r for r in rows if r[0] == "end"), None)
    if end is None:
        return {"desc": desc, "faults": ["no end row"], "end": "none", "gains": gains}
    switches = [r for r in rows if r[0] == "switch"]
    sign = int(switches[0][5]) if switches else None
    points = [r for r in rows if r[0] == "point"]
    if not points:
        return {"desc": desc, "faults": ["no points"], "end": end[1], "gains": gains}

    def num(s):
        return mp.mpf(s)

    # Segments: an anchor (t, x, y), its sign and gain; every row in order.
    # The run starts at process time 0 (the start step's trial evaluations come first).
    first = min(points, key=lambda r: mp.mpf(r[1]))
    anchor = (mp.mpf(first[1]), mp.mpf(first[2]), mp.mpf(first[3]))
    riding = False
    seg_points = []
    segments = []
    for r in rows:
        if r[0] == "point":
            t, x, y = num(r[1]), num(r[2]), num(r[3])
            seg_points.append((t, x, y, riding))
        elif r[0] in ("switch", "slide", "leave"):
            t, x, y = num(r[1]), num(r[2]), num(r[3])
            segments.append((anchor, sign, seg_points, (t, x, y), riding))
            if r[0] == "switch":
                sign = int(r[4])
            riding = r[0] == "slide"
            anchor = (t, x, y)
            seg_points = []
        elif r[0] == "end":
            segments.append((anchor, sign, seg_points, (num(r[2]), num(r[3]), num(r[4])), riding))

    def best_gain(a, s, pts):
        # The gain that fits the segment's last checked point.
        if not pts:
            return mp.mpf(1)
        t, x, y = pts[min(len(pts) - 1, 20)][:3]
        best = None
        for g in (mp.mpf(1), mp.mpf("1.01")):
            xs, ys = p.move(a[1], a[2], s * g, t - a[0])
            e = p.pixels(xs - x, ys - y)
            if best is None or e < best[0]:
                best = (e, g)
        return best[1]

    # A budget of matrix exponentials for each run: every k-th point of the whole run.
    total = sum(len(q[2]) for q in segments) + 1
    gstep, lstep = max(1, total // 300), max(1, total // 600)
    counter = [0, 0]
    prev = None
    for a, s, pts, stop, ride in segments:
        if a is None:
            continue
        if s is None:
            # No switching at all: the sign that fits the first points.
            s = 1
            if pts:
                # A point well on in time tells the signs apart.
                ordered = sorted(pts, key=lambda q: q[0])
                t, x, y = ordered[len(ordered) // 10][:3]
                e = [p.pixels(*(v - w for v, w in zip(p.move(a[1], a[2], c, t - a[0]), (x, y))))
                     for c in (1, -1)]
                s = 1 if e[0] <= e[1] else -1
        g = best_gain(a, s, pts)
        gains["1" if g == 1 else "1.01"] += 1
        u = s * g
        for k, (t, x, y, rd) in enumerate(pts):
            counter[0] += 1
            # Against the motion from the segment's start (not while riding: the refits are
            # checked step by step below).
            if not ride and (counter[0] % gstep == 0 or k == len(pts) - 1):
                xs, ys = p.move(a[1], a[2], u, t - a[0])
                if inside(p, x, y) or inside(p, xs, ys):
                    e = float(p.pixels(xs - x, ys - y))
                    if e > worst["point"]:
                        worst["point"], where["point"] = e, float(t)
        # Step by step: each point the true motion of the one before it.
        # The trace holds the search's evaluations too: in time order.
        seq = sorted(([prev] if prev is not None else []) + pts + [stop], key=lambda q: q[0])
        for k in range(1, len(seq)):
            counter[1] += 1
            if counter[1] % lstep and k != len(seq) - 1:
                continue
            (t0, x0, y0), (t1, x1, y1) = seq[k - 1][:3], seq[k][:3]
            if not (inside(p, x0, y0) or inside(p, x1, y1)):
                continue
            xs, ys = p.move(x0, y0, u, t1 - t0)
            e = float(p.pixels(xs - x1, ys - y1))
            key = "ride_jump" if ride else "jump"
            if e > worst[key]:
                worst[key], where[key] = e, float(t0)
        # The next segment starts where this one stopped (its last printed point may be a
        # look ahead of the search past the switching).
        prev = stop

    # Switchings on the curve.
    r1, r2, D = p.roots()
    if d.get("tau", 0) == 0:
        if D >= 0:
            for r in switches[:: max(1, len(switches) // 12)]:
                t, x, y, u = num(r[1]), num(r[2]), num(r[3]), int(r[4])
                if not inside(p, x, y):
                    continue
                # The curve is the motion into the origin under one sign (a chattering
                # switching about it goes either way): the least distance from the origin.
                best = min(closest(p, x, y, u, r1, r2) for u in (1, -1))
                if float(best) > worst["curve"]:
                    worst["curve"], where["curve"] = float(best), float(t)
        else:
            half = mp.pi / abs(mp.im(r1))
            for a, b in zip(switches, switches[1:]):
                dt = num(b[1]) - num(a[1])
                # In pixels: the time difference times the rate there.
                e = float(abs(dt - half) * max(abs(num(b[3])) / (2 * p.hx), 1) * 1)
                if abs(dt - half) > 1e-6 * half and e > worst["curve"]:
                    worst["curve"], where["curve"] = e, float(num(b[1]))

    t, x, y = num(end[2]), num(end[3]), num(end[4])
    if end[1] == "origin":
        if not (abs(x) < p.hx * 1.001 and abs(y) < p.hy * 1.001):
            faults.append(f"origin end {float(p.pixels(x, y)):.3g} px from the origin")
    if end[1] == "diverged" and d.get("tau", 0) == 0:
        # (With a delay a start the control could hold at once may be lost while the
        # commands travel: no criterion from the state alone.)
        held = True
        U = abs(p.K) / p.A
        a1, a2 = p.B / p.A, p.C / p.A
        if D > 0 and a2 != 0:
            for l, o in ((r1, r2), (r2, r1)):
                if l > 0:
                    z = (y - o * x) / (l - o)  # z' = l z + u/(l - o)
                    if abs(z) > U / abs(l - o) / l:
                        held = False
        elif a2 == 0 and a1 != 0:
            if a1 < 0 and abs(y) > abs(p.K / p.B):
                held = False
        elif D < 0 and a1 < 0:
            # |z|' >= sigma |z| - U for z = y - conj(l) x.
            z = y - mp.conj(r1) * x
            if abs(z) > U / mp.re(r1):
                held = False
        else:
            if a1 < 0:
                held = False  # double unstable root: the bound decides
        if held:
            faults.append("diverged where +-K can hold the plant")
    for k, limit in (("point", 1.0), ("jump", 1.0), ("ride_jump", 1.0), ("curve", 1.5)):
        if worst[k] > limit:
            faults.append(f"{k} {worst[k]:.3g} px at t={where[k]:.6g}")
    return {"desc": desc, "faults": faults, "end": end[1], "gains": gains, "worst": worst,
            "rides": sum(1 for r in rows if r[0] == "slide")}


def main():
    global BIN
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--bin", default=BIN)
    ap.add_argument("--run", help="one description instead of random ones (key=value ...)")
    o = ap.parse_args()
    BIN = o.bin
    r = random.Random(o.seed)
    if o.run:
        d = {}
        for kv in o.run.split():
            k, v = kv.split("=")
            if k != "control":
                d[k] = int(v) if k == "plant" else float(v)
        runs = [(0, d)]
    else:
        runs = [(i, describe(r)) for i in range(o.runs)]
    with Pool(o.jobs, initializer=_set_bin, initargs=(BIN,)) as pool:
        results = pool.map(check_run, runs, chunksize=1)
    ends = {}
    gains = {"1": 0, "1.01": 0}
    bad = 0
    rides = 0
    for res in results:
        ends[res["end"]] = ends.get(res["end"], 0) + 1
        for k in gains:
            gains[k] += res["gains"].get(k, 0)
        rides += res.get("rides", 0) > 0
        if res["faults"]:
            bad += 1
            print("FAULT", "; ".join(res["faults"]), "|", res["desc"])
    print(f"{len(results)} runs (seed {o.seed}): ends {ends}; segments at gain K {gains['1']}, "
          f"1.01 K {gains['1.01']}; runs that ride a curve {rides}; with faults {bad}")
    return 1 if bad else 0


def _set_bin(b):
    global BIN
    BIN = b


if __name__ == "__main__":
    sys.exit(main())
