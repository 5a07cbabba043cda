#!/usr/bin/env python3
# Not a project dependency: Debian's python3-mpmath (apt-get install -y python3-mpmath), run with
# the system's interpreter:
#   /usr/bin/python3 bench/invlaplace_mpmath_check.py [build/bin/invlaplace] [--random N] [--seed S]
# or, for the browser build's arithmetic (under node, web/tests/invlaplace_in_node.js), with its
# site folder in place of the program:
#   /usr/bin/python3 bench/invlaplace_mpmath_check.py build-web/site
# Runs `invlaplace --solve N D --at ...` over the hard cases (the typable ones a student meets,
# the crowds of 20 poles) and N random cases of degree 1-20 at scales 0.1-100 (multiple,
# near-multiple and complex poles among them), and compares the values over the window the graph
# opens with against an independent reference: the exact square-free factors of D (rational
# arithmetic), their roots by mpmath.polyroots, and the partial fractions with the multiplicities
# in 80 and again in 140 digits (a case whose two references differ is reported, not judged).
# The coefficients given to the program are rounded to long double first (and written as their
# exact decimals), and the reference is of those rounded values.
# The promise checked: no result with an error above 1e-6 has status 0, none right to 1e-12 has
# status 1. Prints one line per case that breaks it, then the counts; the exit status is 1 when
# any case breaks it.
import multiprocessing
import os
import random
import subprocess
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

import mpmath

WRONG = 1e-6
RIGHT = 1e-12
POINTS = 41


# --- exact polynomials, highest power first ------------------------------------------------

def poly_mul(a, b):
    r = [Fraction(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            r[i + j] += x * y
    return r


def poly_from_factors(factors):
    p = [Fraction(1)]
    for f in factors:
        p = poly_mul(p, f)
    return p


def strip(p):
    i = 0
    while i < len(p) - 1 and p[i] == 0:
        i += 1
    return p[i:]


def poly_divmod(a, b):
    a = list(a)
    q = [Fraction(0)] * max(1, len(a) - len(b) + 1)
    while len(a) >= len(b) and any(a):
        c = a[0] / b[0]
        k = len(a) - len(b)
        q[len(q) - 1 - k] = c
        for i in range(len(b)):
            a[i] -= c * b[i]
        a = a[1:]
    return strip(q), strip(a) if a else [Fraction(0)]


def monic(p):
    return [c / p[0] for c in p]


def poly_gcd(a, b):
    a, b = strip(a), strip(b)
    while any(b):
        _, r = poly_divmod(a, b)
        a, b = b, r
    return monic(a)


def derivative(p):
    n = len(p) - 1
    return strip([c * (n - i) for i, c in enumerate(p[:-1])]) or [Fraction(0)]


def square_free(p):
    # Yun's algorithm: monic factors a_i with p = lead * prod a_i^i, pairwise without a common root.
    p = monic(p)
    dp = derivative(p)
    g = poly_gcd(p, dp)
    b, _ = poly_divmod(p, g)
    c, _ = poly_divmod(dp, g)
    d = subtract(c, derivative(b))
    factors = []
    i = 1
    while len(b) > 1:
        a = poly_gcd(b, d) if any(d) else monic(b)
        b, _ = poly_divmod(b, a)
        c, _ = poly_divmod(d, a) if any(d) else ([Fraction(0)], None)
        d = subtract(c, derivative(b) if len(b) > 1 else [Fraction(0)])
        if len(a) > 1:
            factors.append((a, i))
        i += 1
    return factors


def subtract(a, b):
    n = max(len(a), len(b))
    return strip([x - y for x, y in zip(pad(a, n), pad(b, n))])


def pad(p, n):
    return [Fraction(0)] * (n - len(p)) + list(p) if len(p) < n else list(p)


# --- long double rounding -------------------------------------------------------------------

def round_long_double(x):
    # The nearest 64-bit-significand value (ties to even), as a Fraction.
    x = Fraction(x)
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    scale = Fraction(2) ** (63 - e)
    m = x * scale
    q, r = divmod(m.numerator, m.denominator)
    twice = 2 * r
    if twice > m.denominator or (twice == m.denominator and q % 2 == 1):
        q += 1
    return sign * Fraction(q) / scale


def text_of(x):
    # The exact decimal of the value (its denominator is a power of two), so that a reader of any
    # precision, 64 bits or the browser's 113, gets this very value.
    x = Fraction(x)
    sign = "-" if x < 0 else ""
    x = abs(x)
    digits = 0
    while x.denominator != 1:
        x *= 10
        digits += 1
    text = str(x.numerator).rjust(digits + 1, "0")
    return sign + (text[:-digits] + "." + text[-digits:] if digits else text)


# --- the reference ----------------------------------------------------------------------------

def reference_values(numerator, denominator, times, dps):
    with mpmath.workdps(dps):
        lead = mpmath.mpf(denominator[0].numerator) / denominator[0].denominator
        num = [mpmath.mpf(c.numerator) / c.denominator for c in numerator]
        poles = []  # (root, multiplicity)
        for factor, mult in square_free(denominator):
            coeffs = [mpmath.mpf(c.numerator) / c.denominator for c in factor]
            if len(coeffs) == 2:
                roots = [-coeffs[1] / coeffs[0]]
            else:
                roots = mpmath.polyroots(coeffs, maxsteps=2000, extraprec=4 * dps)
            poles += [(mpmath.mpc(r), mult) for r in roots]
        terms = []  # (pole, [coefficient of t^k/k! for k = 0..m-1])
        for p, m in poles:
            # G(p + h) = N(p + h) / prod over the other poles (p + h - q)^mq, to order m - 1.
            g = taylor_of_polynomial(num, p, m)
            for q, mq in poles:
                if q is p:
                    continue
                inv = [(-1) ** k / (p - q) ** (k + 1) for k in range(m)]
                for _ in range(mq):
                    g = series_mul(g, inv, m)
            # Residue of G(p + h) e^((p + h) t) / h^m: e^(pt) sum_k g_k t^(m-1-k) / (m-1-k)!.
            terms.append((p, [g[m - 1 - j] / lead for j in range(m)]))
        values = []
        for t in times:
            tt = mpmath.mpf(t)
            s = mpmath.mpc(0)
            for p, c in terms:
                e = mpmath.exp(p * tt)
                s += e * sum(c[j] * tt ** j / mpmath.factorial(j) for j in range(len(c)))
            values.append(s.real)
        return values, max(mpmath.re(p) for p, _ in poles)


def taylor_of_polynomial(coeffs, p, m):
    # Coefficients of N(p + h) in h, lowest first, to order m - 1 (Horner on the shifted series).
    g = [mpmath.mpc(0)] * m
    for c in coeffs:
        g = [p * g[0] + c] + [p * g[k] + g[k - 1] for k in range(1, m)]
    return g


def series_mul(a, b, m):
    return [sum(a[i] * b[k - i] for i in range(k + 1)) for k in range(m)]


def window(rightmost):
    rightmost = float(rightmost)
    w = -3 / rightmost if rightmost < -0.3 else 10.0
    if rightmost > 0:
        w = min(w, 100 / rightmost)
    return w


# --- one case -------------------------------------------------------------------------------

def check_case(args):
    binary, name, numerator, denominator = args
    numerator = [round_long_double(c) for c in numerator]
    denominator = [round_long_double(c) for c in denominator]
    # The window from the poles, then the reference at its points.
    _, rightmost = reference_values(numerator, denominator, [0], 40)
    w = window(rightmost)
    times = [w * i / (POINTS - 1) for i in range(POINTS)]
    times = [float(mpmath.mpf(t)) for t in times]
    low, _ = reference_values(numerator, denominator, times, 80)
    high, _ = reference_values(numerator, denominator, times, 140)
    scale = max(abs(v) for v in high)
    agreement = max(abs(a - b) for a, b in zip(low, high)) / scale
    problem = [" ".join(text_of(c) for c in numerator), " ".join(text_of(c) for c in denominator)]
    run = subprocess.run(command(binary) + ["--solve"] + problem + [
                          "--at", ",".join(repr(t) for t in times)],
                         capture_output=True, text=True)
    result = {"name": name, "status": run.returncode, "error": None, "note": "",
              "agreement": float(agreement), "check": "", "problem": problem}
    if run.returncode == 2 or (run.returncode == 1 and "f(t) =" not in run.stdout):
        result["note"] = run.stderr.strip()
        return result
    lines = run.stdout.splitlines()
    values = [float(line.split()[1]) for line in lines[-POINTS:]]
    result["check"] = next((line for line in lines if line.startswith("check ")), "")
    result["precise"] = "учетверенной" in run.stderr
    result["error"] = float(max(abs(v - r) for v, r in zip(values, high)) / scale)
    return result


def command(binary):
    if os.path.isdir(binary):
        runner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "tests",
                              "invlaplace_in_node.js")
        return ["node", runner, binary]
    return [binary]


# --- the cases ------------------------------------------------------------------------------

def F(x):
    return Fraction(str(x)) if not isinstance(x, Fraction) else x


def real(p):
    return [Fraction(1), -F(p)]


def pair(re, im):
    re, im = F(re), F(im)
    return [Fraction(1), -2 * re, re * re + im * im]


def quadratic(b, c):
    return [Fraction(1), F(b), F(c)]


def listed_cases():
    one = [Fraction(1)]
    cases = [
        ("1/(s+1)^9", one, poly_from_factors([real(-1)] * 9)),
        ("1/(s+1)^10", one, poly_from_factors([real(-1)] * 10)),
        ("1/(s+1)^20", one, poly_from_factors([real(-1)] * 20)),
        ("1/((s+10)(s+20)(s+30)(s+40))", one,
         poly_from_factors([real(-10), real(-20), real(-30), real(-40)])),
        ("1/(s^2+s+1)^10", one, poly_from_factors([quadratic(1, 1)] * 10)),
        ("1/(s^2+2s+5)^10", one, poly_from_factors([quadratic(2, 5)] * 10)),
        ("1/(s^2+1)^10", one, poly_from_factors([quadratic(0, 1)] * 10)),
        ("1/((s+1)^10(s+2)^10)", one, poly_from_factors([real(-1)] * 10 + [real(-2)] * 10)),
        ("1/(s+100)^20", one, poly_from_factors([real(-100)] * 20)),
        ("1/(s+30)^16", one, poly_from_factors([real(-30)] * 16)),
        ("1/(s+50)^18", one, poly_from_factors([real(-50)] * 18)),
        ("1/((s+2)^2(s+2.0001)(s+5))", one,
         poly_from_factors([real(-2), real(-2), real(-2.0001), real(-5)])),
        ("1/((s+1e-5)(s+5e-5))", one, poly_from_factors([real("-1e-5"), real("-5e-5")])),
        ("1/((s+1)(s+1.00005))", one, poly_from_factors([real(-1), real(-1.00005)])),
        ("1/((s+1)(s+1.0002))", one, poly_from_factors([real(-1), real(-1.0002)])),
        ("1/((s+1)(s+1.0001))", one, poly_from_factors([real(-1), real(-1.0001)])),
        ("(s+3)/((s+1)^2(s^2+4))", [Fraction(1), Fraction(3)],
         poly_from_factors([real(-1), real(-1), quadratic(0, 4)])),
        ("(s+3)/(s^3+2s^2+5s)", [Fraction(1), Fraction(3)],
         [Fraction(1), Fraction(2), Fraction(5), Fraction(0)]),
    ]
    w20 = poly_from_factors([real(-k) for k in range(1, 21)])
    cases.append(("W20'/W20", derivative(w20), w20))
    cases.append(("1/W20", one, w20))
    # The crowds of 20 poles.
    crowds = [
        ("crowd -50..-69", one, [real(-k) for k in range(50, 70)]),
        ("crowd -100..-119", one, [real(-k) for k in range(100, 120)]),
        ("crowd -10.5..-29.5", one, [real(Fraction(-21, 2) - k) for k in range(20)]),
        ("crowd -k+-i k=10..19", one, [pair(-k, 1) for k in range(10, 20)]),
        ("crowd -10..-29 N=s^10", [Fraction(1)] + [Fraction(0)] * 10,
         [real(-k) for k in range(10, 30)]),
        ("crowd -100..-290 step 10", one, [real(-10 * k) for k in range(10, 30)]),
    ]
    cases += [(name, n, poly_from_factors(f)) for name, n, f in crowds]
    return cases


def short(x, digits=3):
    return Fraction(str(float("%.*g" % (digits, x))))


def random_case(rng, index):
    n = rng.randint(1, 20)
    scale = 10 ** rng.uniform(-1, 2)
    factors = []
    kinds = []
    while sum(len(f) - 1 for f in factors) < n:
        left = n - sum(len(f) - 1 for f in factors)
        kind = rng.choice(["real", "real", "pair", "pair", "multiple", "near", "nearpair"])
        if kind in ("pair", "nearpair", "multiple", "near") and left < 2:
            kind = "real"
        re = -short(scale * rng.uniform(0.05, 1.5))
        if rng.random() < 0.04:
            re = -re * Fraction(1, 20)  # a slowly growing term now and then
        if kind == "real":
            factors.append(real(re))
        elif kind == "pair":
            factors.append(pair(re, short(scale * rng.uniform(0.05, 2))))
        elif kind == "multiple":
            k = rng.randint(2, min(left, 6))
            if rng.random() < 0.5 and left >= 2 * k and k <= 5:
                factors += [pair(re, short(scale * rng.uniform(0.1, 2)))] * k
            else:
                factors += [real(re)] * k
        elif kind == "near":
            delta = short(10 ** rng.uniform(-6, -2), 2)
            factors += [real(re), real(re * (1 + delta))]
        else:
            im = short(scale * rng.uniform(0.1, 2))
            delta = short(10 ** rng.uniform(-6, -2), 2)
            if left >= 4:
                factors += [pair(re, im), pair(re, im * (1 + delta))]
            else:
                factors.append(pair(re, im))
        kinds.append(kind)
    d = poly_from_factors(factors)
    d = [c * short(rng.uniform(0.5, 3)) for c in d] if rng.random() < 0.3 else d
    n = len(d) - 1
    m = rng.randint(0, n - 1)
    num = [short(rng.uniform(-2, 2) * scale ** rng.uniform(0, 1)) or Fraction(1)
           for _ in range(m + 1)]
    if abs(num[0]) < Fraction(1, 1000):
        num[0] = Fraction(1)
    return ("random %d n=%d scale=%.3g %s" % (index, n, scale, ",".join(sorted(set(kinds)))),
            num, d)


def main():
    args = sys.argv[1:]
    binary = "build/bin/invlaplace"
    count, seed = 300, 21
    while args:
        a = args.pop(0)
        if a == "--random":
            count = int(args.pop(0))
        elif a == "--seed":
            seed = int(args.pop(0))
        else:
            binary = a
    rng = random.Random(seed)
    cases = listed_cases() + [random_case(rng, i) for i in range(count)]
    with multiprocessing.Pool(4) as pool:
        results = pool.map(check_case, [(binary, name, n, d) for name, n, d in cases])
    broken = 0
    counts = {"status 0": 0, "status 1": 0, "refused": 0, "quad": 0, "unjudged": 0,
              "status 0 err>1e-6": 0, "status 1 err<1e-12": 0}
    worst0 = 0.0
    for r in results:
        line = "%-44s status %d  error %s  %s  ref %.1e" % (
            r["name"][:44], r["status"], "-" if r["error"] is None else "%.2e" % r["error"],
            r["check"], r["agreement"])
        if r["agreement"] > 1e-20:
            counts["unjudged"] += 1
            print("UNJUDGED  " + line)
            continue
        if r["error"] is None:
            counts["refused"] += 1
            print("REFUSED   " + line + "  " + r["note"])
            continue
        counts["status %d" % r["status"]] += 1
        counts["quad"] += bool(r.get("precise"))
        if r["status"] == 0:
            worst0 = max(worst0, r["error"])
        bad = (r["status"] == 0 and r["error"] > WRONG) or (r["status"] == 1 and r["error"] < RIGHT)
        if r["status"] == 0 and r["error"] > WRONG:
            counts["status 0 err>1e-6"] += 1
        if r["status"] == 1 and r["error"] < RIGHT:
            counts["status 1 err<1e-12"] += 1
        if bad or r["name"][:6] != "random" or r["status"] != 0:
            print(("BROKEN    " if bad else "          ") + line)
            if bad or r["status"] != 0:
                print("          --solve '%s' '%s'" % tuple(r["problem"]))
        broken += bad
    print("cases %d: %s; worst error with status 0: %.2e" % (
        len(results), ", ".join("%s %d" % kv for kv in counts.items()), worst0))
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
