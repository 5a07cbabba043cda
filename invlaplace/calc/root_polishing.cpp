#include "invlaplace/calc/root_polishing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>

#include "invlaplace/calc/compensated_horner.h"
#include "invlaplace/calc/complex_magnitude.h"
#include "invlaplace/calc/rational_function.h"

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;

constexpr long double polishedCondition = 1e3L;
constexpr int newtonSteps = 6;
// A correction this small, relative to the root, ends the iteration.
constexpr long double convergedStep = 1e-17L;
constexpr long double quadraticallyDone = 1e-10L;

struct Slope {
    Complex value;
    long double condition;  // Σ|poly[k]|·|z|^(n−k) / (|z|·|p'(z)|)
};

Slope slopeAt(int n, std::span<const long double> poly, Complex z) {
    Complex value = poly[0], slope = 0;
    long double terms = std::fabs(poly[0]);
    const long double size = magnitude(z);
    for (int k = 1; k <= n; ++k) {
        slope = product(slope, z) + value;
        value = product(value, z) + poly[k];
        terms = terms * size + std::fabs(poly[k]);
    }
    const long double denominator = size * magnitude(slope);
    return {slope, denominator > 0 ? terms / denominator : 0};
}

bool repeated(int n, std::span<const long double> re, std::span<const long double> im,
              std::span<const std::int16_t> power, int j) {
    for (int i = 0; i < n; ++i) {
        if (i != j && re[i] == re[j] && im[i] == im[j]) return true;
    }
    return power[j] > 0;
}

long double nearestOther(int n, std::span<const long double> re, std::span<const long double> im,
                         int j) {
    long double nearest = std::numeric_limits<long double>::max();  // squared first
    for (int i = 0; i < n; ++i) {
        const Complex other(re[i], im[i]);
        if (i != j) nearest = std::min(nearest, std::norm(other - Complex(re[j], im[j])));
    }
    return nearest == std::numeric_limits<long double>::max() ? nearest : std::sqrt(nearest);
}

}  // namespace

void polishIllConditionedRoots(int n, std::span<const long double> poly, std::span<long double> re,
                               std::span<long double> im, std::span<const std::int16_t> power) {
    // The roots are polished all or none: the roots found are those of one nearby polynomial,
    // and some of them polished and others not would fit together worse than none.
    std::array<Complex, maxDegree> polished{};
    for (int j = 0; j < n; ++j) polished[j] = {re[j], im[j]};
    for (int j = 0; j < n; ++j) {
        if (im[j] < 0 || repeated(n, re, im, power, j)) continue;
        const Complex start(re[j], im[j]);
        Slope slope = slopeAt(n, poly, start);
        if (slope.condition <= polishedCondition) continue;
        // A step may not take the root a third of the way to its nearest neighbour: it would
        // be on its way to another root.
        const long double reach = nearestOther(n, re, im, j) / 3;
        Complex z = start;
        bool converged = false;
        for (int step = 0; step < newtonSteps && !converged; ++step) {
            if (step > 0) slope = slopeAt(n, poly, z);
            if (slope.value == Complex{}) break;
            Complex correction = compensatedHorner(poly, n, z).value / slope.value;
            if (im[j] == 0) correction = correction.real();
            if (!std::isfinite(correction.real()) || !std::isfinite(correction.imag())) break;
            z -= correction;
            // Newton's iteration converges quadratically: after a first step this small the
            // root is right to the last digit, and a second evaluation would only confirm it.
            const long double limit = step == 0 ? quadraticallyDone : convergedStep;
            converged = magnitude(correction) <= limit * magnitude(z);
        }
        // Only a root that Newton's iteration has plainly converged to, near where it started:
        // in a crowd of ill-conditioned roots the iteration may wander.
        if (!converged || magnitude(z - start) > reach) return;
        polished[j] = z;
        for (int i = 0; i < n && im[j] > 0; ++i) {
            if (re[i] == re[j] && im[i] == -im[j]) polished[i] = std::conj(z);
        }
    }
    for (int j = 0; j < n; ++j) {
        re[j] = polished[j].real();
        im[j] = polished[j].imag();
    }
}

}  // namespace invlaplace
