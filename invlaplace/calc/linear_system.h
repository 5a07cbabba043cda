#pragma once

#include "invlaplace/calc/derivative_matrix.h"

namespace invlaplace {

// Pivots no larger than this in absolute value make the system count as singular.
inline constexpr long double kPivotThreshold = 0.0001L;

struct LinearSolution {
    Vector x{};
    bool failed = true;
};

// Solves A·x = y (n×n) by Gauss elimination with partial pivoting.
LinearSolution solveLinearSystem(int n, const Matrix& a, const Vector& y);

}  // namespace invlaplace
