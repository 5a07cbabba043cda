/*
 * Reduces the matrix column by column to an upper triangle with an implied diagonal of ones,
 * treating the right side alike, then solves from the last row upward. The matrix is a copy; the
 * right side turns into the solution in place.
 */
#include "invlaplace/calc/linear_system.h"

#include <cmath>
#include <utility>

namespace invlaplace {
namespace {

// The row at or below k with the largest |a[i][k]| above the threshold (the first of equals).
int pivotRow(int n, const Matrix& a, int k) {
    int row = -1;
    long double limit = kPivotThreshold;
    for (int i = k; i < n; ++i) {
        if (std::fabs(a[i][k]) > limit) {
            row = i;
            limit = std::fabs(a[i][k]);
        }
    }
    // Still -1 when no entry exceeds the threshold; a NaN never compares greater and is passed
    // over.
    return row;
}

}  // namespace

LinearSolution solveLinearSystem(int n, const Matrix& matrix, const Vector& rightSide) {
    LinearSolution solution;
    Matrix a = matrix;
    Vector& y = solution.x;
    y = rightSide;
    for (int k = 0; k < n; ++k) {
        const int row = pivotRow(n, a, k);
        // A fresh solution drops the half-reduced right side and has its failed mark set.
        if (row < 0) return LinearSolution{};
        const long double pivot = a[row][k];
        if (row != k) {
            for (int j = k; j < n; ++j) std::swap(a[k][j], a[row][j]);
            std::swap(y[k], y[row]);
        }
        for (int j = k + 1; j < n; ++j) a[k][j] /= pivot;
        y[k] /= pivot;
        // Column k is left as it is, because a[i][k] is still the factor for the right side in the
        // next loop; later steps no longer read it.
        for (int i = k + 1; i < n; ++i) {
            for (int j = k + 1; j < n; ++j) a[i][j] -= a[k][j] * a[i][k];
        }
        for (int i = k + 1; i < n; ++i) y[i] -= y[k] * a[i][k];
    }
    for (int k = n - 1; k >= 0; --k) {
        long double known = 0;
        for (int j = k + 1; j < n; ++j) known += y[j] * a[k][j];
        y[k] -= known;
    }
    solution.failed = false;
    return solution;
}

}  // namespace invlaplace
