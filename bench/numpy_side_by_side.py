#!/usr/bin/env python3
# Not a project dependency: run with Debian's python3-numpy to compare with invlaplace_calc_bench.
#   /usr/bin/python3 bench/numpy_side_by_side.py
# numpy's companion-matrix roots and its vectorised evaluation of the same sums as
# bench/invlaplace_calc_bench.cpp, for the side-by-side figures.
import timeit
import numpy as np

def denominator(n):
    b = np.poly1d([1.0])
    for k in range(1, n // 2 + 1):
        b = b * np.poly1d([1, k, 1.25 * k * k])
    if n % 2:
        b = b * np.poly1d([1, 1])
    return b.coeffs

for n in (5, 10, 20):
    c = denominator(n)
    reps = 5000
    t = timeit.timeit(lambda: np.roots(c), number=reps) / reps
    print("numpy.roots n=%d: %.1f us" % (n, t * 1e6))

for n in (5, 10, 20):
    p = np.roots(denominator(n))
    coef = np.ones(n)
    times = np.arange(400) * 0.025
    def grid():
        return (coef[None, :] * np.exp(np.outer(times, p))).real.sum(axis=1)
    reps = 2000
    t = timeit.timeit(grid, number=reps) / reps
    print("numpy grid 400 points n=%d: %.1f us" % (n, t * 1e6))
