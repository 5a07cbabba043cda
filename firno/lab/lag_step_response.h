#pragma once
// Step responses of a chain of first-order lags, 1 / ((1 - p/r1)(1 - p/r2)...), given by its
// real roots r_i (r_i = -1/T_i). The distinct-root formulas divide by the differences of the
// roots; repeated roots take the limit forms.

#include <span>

namespace firno {

// Roots this close (relative to their size) count as one repeated root: nearer than that, the
// distinct-root coefficients lose more digits to cancellation than the limit form is off by.
bool sameRoot(double a, double b);

// 1 - (1 - r·x)·e^(r·x)
double doubleRootStep(double r, double x);
// 1 - (1 - r·x + r²x²/2)·e^(r·x)
double tripleRootStep(double r, double x);
// Roots r, r and s (s not equal to r).
double doubleAndSingleRootStep(double r, double s, double x);

// One to three roots, each distinct or repeated. With three distinct roots the terms are taken
// off in the order r3, r2, r1.
double lagChainStep(std::span<const double> roots, double x);

}  // namespace firno
