#pragma once
// The roots of the denominator again, in quadruple precision.

#include <array>

#include "invlaplace/calc/polynomial_roots.h"
#include "invlaplace/calc/quad_arithmetic.h"
#include "invlaplace/calc/rational_function.h"

namespace invlaplace {

// Aberth's simultaneous iteration in __float128 on b0·s^n + … + bn from the roots given: where a
// crowd of roots is so ill-conditioned that extended precision finds them only as the roots of
// a polynomial a few ulps away (far from those of these very coefficients), quadruple precision
// finds them to the last bit of extended precision. The roots may leave the real axis or come
// onto it; the result is closed under conjugation. False when the iteration did not settle.
bool rootsInQuadruplePrecision(int n, std::span<const long double> poly, PolynomialRoots& roots);

// The same roots kept in quadruple precision (a root next to the axis real, the others in exact
// conjugate pairs), from the roots in `start`. Without `untilSettled`, the roots after the last
// sweep also where the iteration did not settle: the copies of a multiple root, spread around
// their centre, never do.
bool quadrupleRoots(int n, std::span<const long double> poly, const PolynomialRoots& start,
                    std::array<QuadComplex, maxDegree>& found, bool untilSettled = true);

}  // namespace invlaplace
