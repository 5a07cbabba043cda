#include "invlaplace/calc/term_coefficients.h"

#include <array>
#include <complex>

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;
using Series = std::array<Complex, maxDegree>;  // Taylor coefficients in powers of (s − p)

Complex poleOf(const TimeFunction& function, int j) { return {function.re[j], function.im[j]}; }

// The first `order` Taylor coefficients of the numerator at p, by repeated synthetic division.
Series numeratorSeries(const RationalFunction& problem, Complex p, int order) {
    std::array<Complex, maxDegree + 1> work{};
    for (int k = 0; k <= problem.m; ++k) work[k] = problem.a[k];
    Series series{};
    for (int i = 0; i < order; ++i) {
        for (int k = 1; k <= problem.m - i; ++k) work[k] += p * work[k - 1];
        series[i] = problem.m - i >= 0 ? work[problem.m - i] : Complex{};
    }
    return series;
}

// series / (d + x), x = s − p, to `order` coefficients; d is a difference of two poles, of
// moderate size, so 1/d needs none of the library's guards.
void divideByLinearFactor(Series& series, Complex d, int order) {
    const Complex inverse = std::conj(d) / std::norm(d);
    series[0] *= inverse;
    for (int i = 1; i < order; ++i) series[i] = (series[i] - series[i - 1]) * inverse;
}

// Laurent coefficients of N/D at the pole of term `leader`, which has `multiplicity` copies:
// element i multiplies (s − p)^(i − multiplicity).
Series laurentCoefficients(const RationalFunction& problem, const TimeFunction& function,
                           int leader, int multiplicity) {
    const Complex p = poleOf(function, leader);
    Series series = numeratorSeries(problem, p, multiplicity);
    for (int i = 0; i < multiplicity; ++i) series[i] /= problem.b[0];
    for (int j = 0; j < problem.n; ++j) {
        const Complex other = poleOf(function, j);
        if (other != p) divideByLinearFactor(series, p - other, multiplicity);
    }
    return series;
}

int multiplicityOf(const TimeFunction& function, int n, int leader) {
    int count = 0;
    for (int j = 0; j < n; ++j) count += poleOf(function, j) == poleOf(function, leader);
    return count;
}

}  // namespace

void computeTermCoefficients(const RationalFunction& problem, TimeFunction& function) {
    const int n = problem.n;
    for (int leader = 0; leader < n; ++leader) {
        if (function.power[leader] != 0) continue;
        const int multiplicity = multiplicityOf(function, n, leader);
        const Series laurent = laurentCoefficients(problem, function, leader, multiplicity);
        for (int j = 0; j < n; ++j) {
            if (poleOf(function, j) != poleOf(function, leader)) continue;
            // C·t^k·e^(pt) with C = (Laurent coefficient of (s − p)^−(k+1)) / k!; a pair of
            // conjugate poles gives 2·Re(C·e^(pt)): 2·Re C for the cosine term of the pole
            // with im > 0, 2·Im C for the sine term of its conjugate.
            const int k = function.power[j];
            long double factorial = 1;
            for (int i = 2; i <= k; ++i) factorial *= i;
            const Complex c = laurent[multiplicity - 1 - k] / factorial;
            const long double im = function.im[j];
            function.coef[j] = im > 0 ? 2 * c.real() : im < 0 ? 2 * c.imag() : c.real();
        }
    }
}

}  // namespace invlaplace
