#include "invlaplace/calc/time_function_check.h"

#include "invlaplace/calc/compensated_horner.h"
#include "invlaplace/calc/complex_magnitude.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <span>

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;

// A point where N(s)/D(s) itself cannot be had to this relative accuracy is not used.
constexpr long double usablePoint = 1e-9L;
// A point where the data's own rounding moves N/D by more than this is not used.
constexpr long double judgedSensitivity = checkTolerance;
// Far below what the check is to find, so N/D this accurate needs no more precision.
constexpr long double plainEnough = 1e-12L;
constexpr long double roundingUnit = std::numeric_limits<long double>::epsilon();
// Pole magnitudes within this factor of each other are one scale.
constexpr long double scaleStep = 2;
// Rounding of a sum of at most 20 terms each rounded a few times, in units of its total size.
constexpr long double sumRounding = 64 * roundingUnit;

long double factorial(int k) {
    long double f = 1;
    for (int i = 2; i <= k; ++i) f *= i;
    return f;
}

// The pole of term j taken with a non-negative imaginary part: a sine term is the imaginary
// part, a cosine term the real part of coef·t^k·e^(Pt).
Complex upperPole(const TimeFunction& function, int j) {
    return {function.re[j], std::fabs(function.im[j])};
}

// 1/z for the moderate values here, without the library's guards against extreme ones: one
// division.
Complex reciprocal(Complex z) {
    const long double inverse = 1 / std::norm(z);
    return {z.real() * inverse, -z.imag() * inverse};
}

// z^k by repeated multiplication (k <= 20).
Complex power(Complex z, int k) {
    if (k == 0) return 1;
    Complex result = z;
    for (int i = 1; i < k; ++i) result *= z;
    return result;
}

// (s − P)^−(k+1) and, for a complex pole, (s − conj P)^−(k+1), for term j; the cosine and the
// sine term of a pair share them.
struct PoleFactors {
    Complex toP, toConjugate;
};

PoleFactors poleFactors(const TimeFunction& function, int j, Complex s) {
    const int k = function.power[j];
    const Complex p = upperPole(function, j);
    PoleFactors factors;
    factors.toP = power(reciprocal(s - p), k + 1);
    if (function.im[j] != 0) factors.toConjugate = power(reciprocal(s - std::conj(p)), k + 1);
    return factors;
}

// Terms i and j have the same pole factors.
bool sameFactors(const TimeFunction& function, int i, int j) {
    return function.re[i] == function.re[j] &&
           std::fabs(function.im[i]) == std::fabs(function.im[j]) &&
           function.power[i] == function.power[j];
}

// The Laplace transform of term j at s, from its pole factors there.
Complex termTransform(const TimeFunction& function, int j, const PoleFactors& factors) {
    // Real factors times complex ones: no complex product, whose library form guards against
    // infinities at several times the cost.
    const long double scaled = function.coef[j] * factorial(function.power[j]);
    if (function.im[j] == 0) return scaled * factors.toP;
    // Halving and the division by 2i are exact: (x + iy)/(2i) = y/2 − ix/2.
    if (function.im[j] > 0) return (0.5L * scaled) * (factors.toP + factors.toConjugate);
    const Complex difference = (0.5L * scaled) * (factors.toP - factors.toConjugate);
    return {difference.imag(), -difference.real()};
}

// What of a difference is more than the rounding of a sum of terms of this total size.
long double beyondRounding(long double difference, long double size) {
    return std::max(0.0L, difference - sumRounding * size);
}

struct PointError {
    long double difference = 0;
    long double value = 0;
    bool usable = false;
};

// c[0]·s^d + … + c[d] by Horner's rule, with a bound on its relative rounding error from the
// coefficients (what the data's own rounding would do as well) and, where `running`, a bound
// from the values the steps took: far smaller near a root, where the steps cancel. In a
// step v·s + c, each part of the product is off by at most γ2 times the sum of its two
// products' magnitudes, so the product by γ2 ≈ 2u times (|Re v| + |Im v|)·(|Re s| + |Im s|) in all;
// the sum adds u·|Re| of the new value; and the error so far is multiplied by s.
struct PlainValue {
    PolynomialValue value;
    long double runningError = 0;  // the smaller bound; the largest long double where none
};

PlainValue horner(std::span<const long double> c, int d, Complex s, bool running) {
    long double re = 0, im = 0;
    long double terms = 0, error = 0;
    const long double sr = s.real(), si = s.imag();
    const long double distance = magnitude(s);
    const long double spread = std::fabs(sr) + std::fabs(si);
    for (int k = 0; k <= d; ++k) {
        // By hand: the library's complex product guards against infinities at several times
        // the cost, and nothing here is infinite.
        const long double size = std::fabs(re) + std::fabs(im);
        const long double nextRe = re * sr - im * si + c[k];
        im = re * si + im * sr;
        re = nextRe;
        terms = terms * distance + std::fabs(c[k]);
        if (running) error = error * distance + 2 * size * spread + std::fabs(re);
    }
    const Complex value(re, im);
    const long double size = magnitude(value);
    constexpr long double largest = std::numeric_limits<long double>::max();
    if (size == 0) return {{value, largest}, largest};
    // In units of the unit roundoff (half of roundingUnit); a margin for the bound's own
    // roundings, the distance's and the terms of second order.
    const long double fromCoefficients = 4 * (d + 1) * roundingUnit * terms / size;
    const long double fromSteps = running ? 1.01L * (roundingUnit / 2) * error / size : largest;
    return {{value, fromCoefficients}, std::min(fromCoefficients, fromSteps)};
}

// How far N/D at s moves, relative to itself, when each given coefficient moves by its own
// last bit: the condition of N(s) plus that of D(s), times the unit roundoff. Horner's error
// bound is that condition times 4(d + 1) roundings.
long double dataSensitivity(const PolynomialValue& num, int m, const PolynomialValue& den, int n) {
    return num.relativeError / (4 * (m + 1)) + den.relativeError / (4 * (n + 1));
}

// The numerator is wanted only to the accuracy the check reports; the denominator, small near
// its roots, in twice the precision where Horner's rule alone cannot give it well enough. A
// point where the data's own rounding moves N/D by more than the tolerance cannot judge a
// result: a right one may differ there by more, and whether it does flips with a last bit.
PointError errorAt(const RationalFunction& problem, const TimeFunction& function, Complex s) {
    const PolynomialValue num = horner(problem.a, problem.m, s, false).value;
    const PlainValue plainDen = horner(problem.b, problem.n, s, true);
    const long double sensitivity = dataSensitivity(num, problem.m, plainDen.value, problem.n);
    if (sensitivity > judgedSensitivity) return {};
    // Twice the precision only where the plain value's own bound is not enough.
    PolynomialValue den = {plainDen.value.value, plainDen.runningError};
    if (den.relativeError > plainEnough) den = compensatedHorner(problem.b, problem.n, s);
    if (num.relativeError > usablePoint || den.relativeError > usablePoint) return {};
    const Complex exact = num.value / den.value;
    Complex terms = 0;
    long double size = 0;
    PoleFactors factors;
    for (int j = 0; j < problem.n; ++j) {
        if (j == 0 || !sameFactors(function, j - 1, j)) factors = poleFactors(function, j, s);
        const Complex term = termTransform(function, j, factors);
        terms += term;
        size += std::fabs(term.real()) + std::fabs(term.imag());
    }
    return {beyondRounding(magnitude(terms - exact), size), magnitude(exact), true};
}

// The distinct scales of the pole magnitudes, each a factor scaleStep above the one before.
int poleScales(const TimeFunction& function, int n, std::array<long double, maxDegree>& scales) {
    std::array<long double, maxDegree> sizes{};
    for (int j = 0; j < n; ++j) sizes[j] = magnitude(Complex(function.re[j], function.im[j]));
    std::sort(sizes.begin(), sizes.begin() + n);
    int count = 0;
    for (int j = 0; j < n; ++j) {
        if (sizes[j] == 0 || (count > 0 && sizes[j] < scaleStep * scales[count - 1])) continue;
        scales[count++] = sizes[j];
    }
    if (count == 0) scales[count++] = 1;  // every pole at 0
    return count;
}

// The error at the first point, going right from distance ρ in steps of doubling, where N/D
// can be had accurately: far enough right of the poles, Horner's rule always can.
PointError usableErrorAlong(const RationalFunction& problem, const TimeFunction& function,
                            long double rightmost, long double rho, long double angle) {
    constexpr int longestWalk = 64;
    long double distance = rho;
    for (int step = 0; step < longestWalk; ++step, distance *= 2) {
        const PointError e = errorAt(problem, function, rightmost + std::polar(distance, angle));
        if (e.usable) return e;
    }
    return {};
}

// Near each pole its own term outweighs the others, so the sum of the terms loses little to
// rounding there and an error in that term's coefficient or pole shows: a point a third of the
// way to the nearest other pole, 45° off the line. A pole below the axis is left out: N/D and
// the terms take conjugate values at conjugate points.
long double nearPoleError(const RationalFunction& problem, const TimeFunction& function) {
    const int n = problem.n;
    long double worst = 0;
    for (int g = 0; g < n; ++g) {
        if (function.power[g] != 0 || function.im[g] < 0) continue;
        const Complex p(function.re[g], function.im[g]);
        long double nearest = std::numeric_limits<long double>::max();  // squared first
        for (int j = 0; j < n; ++j) {
            const Complex q(function.re[j], function.im[j]);
            if (q != p) nearest = std::min(nearest, std::norm(q - p));
        }
        nearest = nearest == std::numeric_limits<long double>::max() ? std::max(magnitude(p), 1.0L)
                                                                     : std::sqrt(nearest);
        // Where N/D is too sensitive to the data there, a point further out along the same line,
        // still nearer to this pole than to any other.
        constexpr int farthestStep = 4;
        long double distance = nearest / 3;
        for (int step = 0; step <= farthestStep; ++step, distance *= 1.25L) {
            const PointError e = errorAt(
                problem, function, p + std::polar(distance, std::numbers::pi_v<long double> / 4));
            if (!e.usable) continue;
            if (e.value > 0) worst = std::max(worst, e.difference / e.value);
            break;
        }
    }
    return worst;
}

// For each scale ρ, a point at distance ρ (or further, see above) right of the rightmost pole,
// 60° above the axis; there the error over the value of N/D.
long double transformError(const RationalFunction& problem, const TimeFunction& function) {
    const int n = problem.n;
    long double rightmost = 0;
    for (int j = 0; j < n; ++j) rightmost = std::max(rightmost, function.re[j]);
    std::array<long double, maxDegree> scales{};
    const int count = poleScales(function, n, scales);
    long double worst = 0;
    for (int i = 0; i < count; ++i) {
        const PointError e = usableErrorAlong(problem, function, rightmost, scales[i],
                                              std::numbers::pi_v<long double> / 3);
        if (e.value > 0) worst = std::max(worst, e.difference / e.value);
    }
    return std::max(worst, nearPoleError(problem, function));
}

struct Sum {
    long double value = 0;
    long double size = 0;  // Σ |term|
};

// f^(r)(0+) of the terms.
Sum derivativeAtZero(const TimeFunction& function, int n, int r) {
    Sum sum;
    for (int j = 0; j < n; ++j) {
        const int k = function.power[j];
        if (r < k) continue;
        const Complex p = upperPole(function, j);
        // d^r/dt^r (t^k·e^(Pt)) at 0 = r!/(r−k)!·P^(r−k)
        const Complex d = factorial(r) / factorial(r - k) * power(p, r - k);
        const long double part = function.im[j] < 0 ? d.imag() : d.real();
        sum.value += function.coef[j] * part;
        sum.size += std::fabs(function.coef[j] * part);
    }
    return sum;
}

// f^(r)(0+) for r = 0..n−m−1 against the initial-value theorem, each against the size a0/b0·ρ^(r−d)
// that the derivative of order r has, ρ the largest pole magnitude and d = n − m − 1.
long double initialValueError(const RationalFunction& problem, const TimeFunction& function) {
    const int n = problem.n;
    const int d = n - problem.m - 1;
    long double rho = 0;
    for (int j = 0; j < n; ++j)
        rho = std::max(rho, magnitude(Complex(function.re[j], function.im[j])));
    if (rho == 0) rho = 1;
    const long double leading = std::fabs(problem.a[0] / problem.b[0]);
    long double worst = 0;
    for (int r = 0; r <= d; ++r) {
        const long double expected = r == d ? problem.a[0] / problem.b[0] : 0;
        const long double size = leading * std::pow(rho, static_cast<long double>(r - d));
        const Sum derivative = derivativeAtZero(function, n, r);
        worst = std::max(
            worst, beyondRounding(std::fabs(derivative.value - expected), derivative.size) / size);
    }
    return worst;
}

// The window the graph screen opens with: three time constants of the slowest pole, or 10.
long double plottedWindow(const TimeFunction& function, int n) {
    long double rightmost = function.re[0];
    for (int j = 1; j < n; ++j) rightmost = std::max(rightmost, function.re[j]);
    long double window = rightmost < -0.3L ? -3 / rightmost : 10;
    // Growing terms: as far as the plot evaluates them without its cut-off.
    constexpr long double largestRate = 100;
    if (rightmost > 0) window = std::min(window, largestRate / rightmost);
    return window;
}

// The plain Newton step's bound at a simple pole and, once wanted, the step itself with D in
// twice the precision. The members of a conjugate pair have the same: D takes conjugate values.
struct NewtonStep {
    bool known = false;
    long double bound = 0;
    long double slope = 0;     // |D'| there; 0 where the pole has no step to count
    long double precise = -1;  // not yet found
};

NewtonStep plainNewtonStep(const RationalFunction& problem, Complex p) {
    const int n = problem.n;
    // By hand: the library's complex product guards against infinities at several times the
    // cost, and nothing here is infinite.
    const long double pr = p.real(), pi = p.imag();
    long double valueRe = problem.b[0], valueIm = 0, slopeRe = 0, slopeIm = 0;
    long double terms = std::fabs(problem.b[0]);
    const long double size = magnitude(p);
    for (int k = 1; k <= n; ++k) {
        const long double sRe = slopeRe * pr - slopeIm * pi + valueRe;
        slopeIm = slopeRe * pi + slopeIm * pr + valueIm;
        slopeRe = sRe;
        const long double vRe = valueRe * pr - valueIm * pi + problem.b[k];
        valueIm = valueRe * pi + valueIm * pr;
        valueRe = vRe;
        terms = terms * size + std::fabs(problem.b[k]);
    }
    NewtonStep step;
    step.known = true;
    const Complex slope(slopeRe, slopeIm), value(valueRe, valueIm);
    if (slope == Complex{}) return step;
    step.slope = magnitude(slope);
    step.bound = (magnitude(value) + 4 * (n + 1) * roundingUnit * terms) / step.slope;
    return step;
}

// How far simple pole j may be from a root of these very coefficients: the Newton step there,
// with the value of D in twice the precision (the roots of a crowd are had only to their
// condition times the roundoff, and a few ulps of the coefficients move them by as much, but f
// is wanted for the coefficients as given). Zero for the copies of a multiple pole: their
// centre is fixed otherwise, and f is not sensitive to their spread. `weight` is what a step of
// 1 would move f by, over max |f|: where the plain step's bound moves f by no more than
// `negligible`, twice the precision is not spent on it. `steps` keeps what was found for each
// pole, for its conjugate.
long double simplePoleError(const RationalFunction& problem, const TimeFunction& function, int j,
                            long double weight, long double negligible,
                            std::array<NewtonStep, maxDegree>& steps) {
    const int n = problem.n;
    const Complex p(function.re[j], function.im[j]);
    if (function.power[j] != 0) return 0;
    int source = j;
    for (int i = 0; i < n; ++i) {
        if (i != j && function.re[i] == p.real() && function.im[i] == p.imag()) return 0;
        if (i < source && p.imag() != 0 && function.re[i] == p.real() &&
            function.im[i] == -p.imag() && function.power[i] == 0) {
            source = i;
        }
    }
    NewtonStep& step = steps[source];
    if (!step.known) step = plainNewtonStep(problem, p);
    if (step.slope == 0 || step.bound * weight <= negligible) return 0;
    if (step.precise < 0) {
        step.precise = magnitude(compensatedHorner(problem.b, n, p).value) / step.slope;
    }
    return step.precise;
}

struct WindowSums {
    long double terms = 0;                       // the largest Σ|term|
    long double value = 0;                       // the largest |f|
    std::array<long double, maxDegree> moved{};  // each term's largest t·|coef·t^k·e^(pt)|
    bool finite = true;
};

// The sums over pointCount times of the plotted window in the type T: double where its range
// is enough (several times faster than extended precision, and an estimate needs no more).
template <typename T>
WindowSums windowSums(const TimeFunction& function, int n) {
    constexpr int pointCount = 32;
    const long double window = plottedWindow(function, n);
    const T step = static_cast<T>(window / (pointCount - 1));
    std::array<T, maxDegree> coef{}, rotationRe{}, rotationIm{}, currentRe{}, currentIm{};
    std::array<T, maxDegree> moved{};
    std::array<bool, maxDegree> sine{};
    for (int j = 0; j < n; ++j) {
        const Complex p = upperPole(function, j);
        const T modulus = std::exp(static_cast<T>(p.real()) * step);
        const T angle = static_cast<T>(p.imag()) * step;
        rotationRe[j] = modulus * std::cos(angle);
        rotationIm[j] = modulus * std::sin(angle);
        currentRe[j] = 1;
        coef[j] = static_cast<T>(function.coef[j]);
        // Read once: a comparison of extended-precision values in the loop below costs more
        // than the rest of a term's step.
        sine[j] = function.im[j] < 0;
    }
    T largestTerms = 0, largestValue = 0;
    for (int i = 0; i < pointCount; ++i) {
        const T t = step * static_cast<T>(i);
        T value = 0, terms = 0;
        for (int j = 0; j < n; ++j) {
            T v = coef[j];
            for (int k = 0; k < function.power[j]; ++k) v *= t;
            const T term = v * (sine[j] ? currentIm[j] : currentRe[j]);
            value += term;
            terms += std::fabs(term);
            // |e^(pt)| within a factor √2, without a root.
            moved[j] = std::max(
                moved[j], std::fabs(v) * t * (std::fabs(currentRe[j]) + std::fabs(currentIm[j])));
            const T re = currentRe[j];
            currentRe[j] = re * rotationRe[j] - currentIm[j] * rotationIm[j];
            currentIm[j] = re * rotationIm[j] + currentIm[j] * rotationRe[j];
        }
        largestTerms = std::max(largestTerms, terms);
        largestValue = std::max(largestValue, std::fabs(value));
    }
    WindowSums sums;
    sums.terms = largestTerms;
    sums.value = largestValue;
    sums.finite = std::isfinite(largestTerms);
    for (int j = 0; j < n; ++j) {
        sums.moved[j] = moved[j];
        sums.finite = sums.finite && std::isfinite(moved[j]);
    }
    return sums;
}

// The error that the sum of the terms itself makes over the plotted window: each term is had
// at best to the unit roundoff, so where the terms are far larger than f their rounding is
// what f is made of: Σ|term| over max |f|, times the roundoff. The transform check cannot see
// it: its sums of the terms' transforms cancel the same way. A simple pole δ off moves its term
// by about t·δ times itself: that error is counted beside.
long double timeDomainError(const RationalFunction& problem, const TimeFunction& function) {
    const int n = problem.n;
    WindowSums sums = windowSums<double>(function, n);
    // Beyond the range of double (or a value that vanished in it), in extended precision.
    if (!sums.finite || sums.value == 0) sums = windowSums<long double>(function, n);
    if (sums.value == 0) return 0;
    long double error = roundingUnit * sums.terms / sums.value;
    // Far below the tolerance, a pole's error does not matter to the check.
    constexpr long double negligible = checkTolerance / 1000;
    std::array<NewtonStep, maxDegree> steps{};
    for (int j = 0; j < n; ++j) {
        const long double weight = sums.moved[j] / sums.value;
        error += weight * simplePoleError(problem, function, j, weight, negligible, steps);
    }
    // As elsewhere, what a well-conditioned sum loses anyway is not counted.
    return std::max(0.0L, error - sumRounding);
}

}  // namespace

long double checkTimeFunction(const RationalFunction& problem, const TimeFunction& function) {
    return std::max({transformError(problem, function), initialValueError(problem, function),
                     timeDomainError(problem, function)});
}

std::string checkErrorText(long double error) {
    if (error == 0) return "0";
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), error,
                                   std::chars_format::scientific, 1)
                         .ptr;
    return std::string(buffer.data(), end);
}

}  // namespace invlaplace
