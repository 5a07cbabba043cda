#include "invlaplace/calc/time_function_computation.h"

#include <cmath>

#include "invlaplace/calc/derivative_matrix.h"
#include "invlaplace/calc/linear_system.h"
#include "invlaplace/calc/pole_grouping.h"
#include "invlaplace/calc/polynomial_roots.h"

namespace invlaplace {
namespace {

constexpr long double kInputTolerance = 1e-10L;
constexpr int kRootIterations = 200;
constexpr int kRootDigits = 18;

bool inadmissible(const RationalFunction& problem) {
    return problem.n <= 0 || problem.n > kMaxDegree || problem.m < 0 || problem.m >= problem.n ||
           std::fabs(problem.b[0]) < kInputTolerance ||
           (problem.m == 0 && std::fabs(problem.a[0]) < kInputTolerance);
}

// numeratorPowers[r]: the coefficient of s^r of the numerator divided by b0.
Vector numeratorPowers(const RationalFunction& problem) {
    Vector powers{};
    for (int k = 0; k <= problem.m; ++k) powers[problem.m - k] = problem.a[k] / problem.b[0];
    return powers;
}

// Poles in decreasing real part with the power of t of each; the copies of a repeated pole
// share their mean.
FloatingPointFault findPoles(const RationalFunction& problem, TimeFunction& function) {
    const PolynomialRoots roots = findPolynomialRoots(problem.n, kRootIterations, kRootDigits,
                                                      std::span(problem.b).first(problem.n + 1));
    const int n = problem.n;
    for (int j = 0; j < n; ++j) {
        function.re[j] = roots.re[j];
        function.im[j] = roots.im[j];
    }
    sortRootsByRealPart(n, function.re, function.im);
    mergeRepeatedPoles(n, function.re, function.im);
    function.power = repeatedPolePowers(n, function.re, function.im);
    return roots.fault;
}

// Row r + 1 := dm·(row r), or dmᵀ·(row r), for r = 1..n−1.
Matrix krylovRows(int n, const Matrix& dm, const Vector& first, bool transposed) {
    Matrix k{};
    k[0] = first;
    for (int r = 1; r < n; ++r) {
        for (int i = 0; i < n; ++i) {
            long double sum = 0;
            for (int j = 0; j < n; ++j) sum += (transposed ? dm[j][i] : dm[i][j]) * k[r - 1][j];
            k[r][i] = sum;
        }
    }
    return k;
}

// The coefficients of g, the impulse response of b0/D(s), in the basis: its derivatives
// 0..n−2 vanish at t = 0 and the (n−1)-th is 1.
LinearSolution impulseResponse(int n, const TimeFunction& poles, const Matrix& dm) {
    Vector atZero{};
    for (int j = 0; j < n; ++j) atZero[j] = basisValueAtZero(poles.im[j], poles.power[j]);
    Vector lastDerivative{};
    lastDerivative[n - 1] = 1;
    return solveLinearSystem(n, krylovRows(n, dm, atZero, false), lastDerivative);
}

// f = Σ_r (numerator coefficient of s^r)·g^(r), term by term.
void combineDerivatives(const RationalFunction& problem, const Matrix& dm, const Vector& g,
                        TimeFunction& function) {
    const int n = problem.n;
    const Matrix derivatives = krylovRows(n, dm, g, true);
    const Vector numerator = numeratorPowers(problem);
    for (int j = 0; j < n; ++j) {
        long double sum = 0;
        for (int r = 0; r < n; ++r) sum += derivatives[r][j] * numerator[r];
        function.coef[j] = sum;
    }
}

bool allFinite(int n, const TimeFunction& function) {
    for (int j = 0; j < n; ++j) {
        if (!std::isfinite(function.coef[j]) || !std::isfinite(function.re[j]) ||
            !std::isfinite(function.im[j])) {
            return false;
        }
    }
    return true;
}

}  // namespace

TimeFunctionResult computeTimeFunction(const RationalFunction& problem) {
    TimeFunctionResult result;
    if (inadmissible(problem)) {
        result.failed = true;
        return result;
    }
    const FaultWatch watch;
    const int n = problem.n;
    result.fault = findPoles(problem, result.function);
    if (result.fault != FloatingPointFault::none) return result;
    const Matrix dm = buildDerivativeMatrix(n, result.function);
    const LinearSolution g = impulseResponse(n, result.function, dm);
    if (g.failed) {
        result.failed = true;
    } else {
        combineDerivatives(problem, dm, g.x, result.function);
    }
    result.fault = watch.fault();
    if (result.fault == FloatingPointFault::none && !allFinite(n, result.function)) {
        result.fault = FloatingPointFault::invalidOperation;
    }
    return result;
}

}  // namespace invlaplace
