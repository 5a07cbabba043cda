#include "invlaplace/calc/term_coefficients.h"

#include <array>
#include <complex>

#include "invlaplace/calc/complex_magnitude.h"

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

// series · (d + x), x = s − p, to `order` coefficients.
void multiplyByLinearFactor(Series& series, Complex d, int order) {
    for (int i = order - 1; i > 0; --i) series[i] = d * series[i] + series[i - 1];
    series[0] *= d;
}

// numerator / denominator as series, to `order` coefficients (denominator[0] != 0).
Series divideSeries(const Series& numerator, const Series& denominator, int order) {
    const Complex inverse = Complex(1) / denominator[0];
    Series quotient{};
    for (int i = 0; i < order; ++i) {
        Complex rest = numerator[i];
        for (int l = 1; l <= i; ++l) rest -= denominator[l] * quotient[i - l];
        quotient[i] = rest * inverse;
    }
    return quotient;
}

// The residue N(p) / (b0·Π(p − other poles)) at a simple pole: the same operations as the
// series below to one coefficient, without their work arrays.
Complex simpleResidue(const RationalFunction& problem, const TimeFunction& function, Complex p) {
    Complex numerator = problem.a[0];
    for (int k = 1; k <= problem.m; ++k) numerator = product(numerator, p) + problem.a[k];
    Complex others = problem.b[0];
    for (int j = 0; j < problem.n; ++j) {
        const Complex other = poleOf(function, j);
        if (other != p) others = product(others, p - other);
    }
    return numerator * (Complex(1) / others);
}

// Laurent coefficients of N/D at the pole of term `leader`, which has `multiplicity` copies:
// element i multiplies (s − p)^(i − multiplicity). The other poles' factors are multiplied
// into one series and divided out once.
Series laurentCoefficients(const RationalFunction& problem, const TimeFunction& function,
                           int leader, int multiplicity) {
    const Complex p = poleOf(function, leader);
    if (multiplicity == 1) return {simpleResidue(problem, function, p)};
    Series others{};
    others[0] = problem.b[0];
    for (int j = 0; j < problem.n; ++j) {
        const Complex other = poleOf(function, j);
        if (other != p) multiplyByLinearFactor(others, p - other, multiplicity);
    }
    return divideSeries(numeratorSeries(problem, p, multiplicity), others, multiplicity);
}

// Which terms share a pole, found once: a comparison of extended values loaded from memory
// costs more than the arithmetic around it, and the loops below would make it for every pole.
// first[j] is the first term with the pole of term j, count[i] how many terms have the pole of
// first term i. Rounding to double keeps equality, so unequal doubles answer most pairs.
struct PoleGroups {
    std::array<int, maxDegree> first{};
    std::array<int, maxDegree> count{};
};

PoleGroups poleGroups(const TimeFunction& function, int n) {
    std::array<double, maxDegree> re{}, im{};
    for (int j = 0; j < n; ++j) {
        re[j] = static_cast<double>(function.re[j]);
        im[j] = static_cast<double>(function.im[j]);
    }
    PoleGroups groups;
    for (int j = 0; j < n; ++j) {
        groups.first[j] = j;
        for (int i = 0; i < j; ++i) {
            if (re[i] == re[j] && im[i] == im[j] && poleOf(function, i) == poleOf(function, j)) {
                groups.first[j] = groups.first[i];
                break;
            }
        }
        ++groups.count[groups.first[j]];
    }
    return groups;
}

// The first term whose pole is `pole`; −1 for none.
int groupOf(const TimeFunction& function, const PoleGroups& groups, int n, Complex pole) {
    for (int j = 0; j < n; ++j) {
        if (groups.first[j] == j && poleOf(function, j) == pole) return j;
    }
    return -1;
}

// C·t^k·e^(pt) with C = (Laurent coefficient of (s − p)^−(k+1)) / k!; a pair of conjugate poles
// gives 2·Re(C·e^(pt)): 2·Re C for the cosine term of the pole with im > 0, 2·Im C for the sine
// term of its conjugate.
long double termCoefficient(const Series& laurent, int multiplicity, int k, long double im) {
    long double factorial = 1;
    for (int i = 2; i <= k; ++i) factorial *= i;
    const Complex c = laurent[multiplicity - 1 - k] / factorial;
    return im > 0 ? 2 * c.real() : im < 0 ? 2 * c.imag() : c.real();
}

Series conjugated(const Series& series, int order) {
    Series result{};
    for (int i = 0; i < order; ++i) result[i] = std::conj(series[i]);
    return result;
}

// Sets the coefficients of the group of first term `leader` from its Laurent coefficients.
void setGroupCoefficients(TimeFunction& function, const PoleGroups& groups, int n, int leader,
                          const Series& laurent, int multiplicity) {
    for (int j = 0; j < n; ++j) {
        if (groups.first[j] != groups.first[leader]) continue;
        function.coef[j] =
            termCoefficient(laurent, multiplicity, function.power[j], function.im[j]);
    }
}

}  // namespace

void computeTermCoefficients(const RationalFunction& problem, TimeFunction& function) {
    const int n = problem.n;
    const PoleGroups groups = poleGroups(function, n);
    for (int leader = 0; leader < n; ++leader) {
        if (function.power[leader] != 0) continue;
        const Complex pole = poleOf(function, leader);
        const int multiplicity = groups.count[groups.first[leader]];
        // N and D are real: at the conjugate of a pole the Laurent coefficients are the
        // conjugates, so a pair is expanded once, from its upper pole.
        const int partner = groupOf(function, groups, n, std::conj(pole));
        const bool pair = pole.imag() != 0 && partner >= 0 && groups.count[partner] == multiplicity;
        if (pair && pole.imag() < 0) continue;
        const Series laurent = laurentCoefficients(problem, function, leader, multiplicity);
        setGroupCoefficients(function, groups, n, leader, laurent, multiplicity);
        if (pair) {
            setGroupCoefficients(function, groups, n, partner, conjugated(laurent, multiplicity),
                                 multiplicity);
        }
    }
}

}  // namespace invlaplace
