#pragma once
// Refinement of all the roots of a polynomial at once.

#include <span>

#include "invlaplace/calc/polynomial_roots.h"

namespace invlaplace {

// Aberth–Ehrlich iteration on poly[0]·x^n + … + poly[n] (n ≤ maxDegree of the program): every
// root is corrected at once by Newton's step damped by its distance to the others, in complex
// long double, so copies of a multiple root stay apart and converge to their centre together.
// Conjugate pairs stay exact conjugates and real roots stay real.

// Improves the roots in `roots` (a pair's members listed as exact conjugates) by at most
// `sweeps` sweeps; a root is moved only by a step larger than the rounding level of its
// magnitude, so roots that are already as accurate as they can be stay as they are.
void refineRoots(int n, std::span<const long double> poly, PolynomialRoots& roots, int sweeps);

// The largest backward error of a root: |p(z)| over the rounding scale Σ|poly[k]|·|z|^(n−k).
long double largestRootResidual(int n, std::span<const long double> poly,
                                const PolynomialRoots& roots);

// All n roots from starting points on a circle; for polynomials on which the Bairstow search
// stopped on a floating-point fault or ended with roots that are not roots.
PolynomialRoots simultaneousRoots(int n, std::span<const long double> poly);

}  // namespace invlaplace
