#pragma once

#include <array>

#include "invlaplace/calc/rational_function.h"
#include "invlaplace/calc/time_function.h"

namespace invlaplace {

using Vector = std::array<long double, kMaxDegree>;
using Matrix = std::array<Vector, kMaxDegree>;  // Matrix[i][j]: row i, column j, 0-based

// Dm with φ′ = Dm·φ for the basis functions φ_j = t^power_j·e^(re_j·t)·T_j(t) of the poles and
// powers in `poles` (its coefficients are not read).
Matrix buildDerivativeMatrix(int n, const TimeFunction& poles);

// φ_j(0): 0 for a sine or a term with a power of t, 1 otherwise.
int basisValueAtZero(long double im, int power);

}  // namespace invlaplace
