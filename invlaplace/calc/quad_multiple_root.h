#pragma once
// The centre of a multiple root, made precise in quadruple precision.

#include <span>

#include "invlaplace/calc/quad_arithmetic.h"

namespace invlaplace {

// A k-fold root of poly (degree n, highest power first) is a simple root of its (k−1)-th
// derivative: Newton's steps on that, from z, until a step is at the rounding level.
QuadComplex quadCentreOfMultipleRoot(std::span<const long double> poly, int n, QuadComplex z,
                                     int k);

}  // namespace invlaplace
