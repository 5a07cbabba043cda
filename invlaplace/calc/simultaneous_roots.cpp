#include "invlaplace/calc/simultaneous_roots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "invlaplace/calc/complex_magnitude.h"
#include "invlaplace/calc/rational_function.h"

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;
using Roots = std::array<Complex, maxDegree>;
using Done = std::array<bool, maxDegree>;

// A correction below this share of the root's magnitude is rounding, not progress.
constexpr long double negligibleStep = 1e-17L;
constexpr int fullSearchSweeps = 500;
// A root found this close to the real axis, relative to its magnitude, is a real root.
constexpr long double realAxisWidth = 1e-10L;

struct ValueAndSlope {
    Complex value, slope;
};

ValueAndSlope horner(int n, std::span<const long double> poly, Complex z) {
    Complex value = poly[0], slope = 0;
    for (int k = 1; k <= n; ++k) {
        slope = product(slope, z) + value;
        value = product(value, z) + poly[k];
    }
    return {value, slope};
}

// The Aberth step of root i; zero where it cannot be formed.
Complex aberthStep(int n, std::span<const long double> poly, const Roots& z, int i) {
    const ValueAndSlope p = horner(n, poly, z[i]);
    if (p.value == Complex{} || p.slope == Complex{}) return 0;
    const Complex newton = p.value / p.slope;
    Complex repulsion = 0;
    for (int j = 0; j < n; ++j) {
        if (j != i && z[j] != z[i]) repulsion += Complex(1) / (z[i] - z[j]);
    }
    const Complex denominator = Complex(1) - newton * repulsion;
    if (denominator == Complex{}) return 0;
    const Complex step = newton / denominator;
    return std::isfinite(step.real()) && std::isfinite(step.imag()) ? step : Complex{};
}

// The partner of a complex root: the root that is its exact conjugate.
int conjugateOf(int n, const Roots& z, int i) {
    for (int j = 0; j < n; ++j) {
        if (j != i && z[j] == std::conj(z[i])) return j;
    }
    return -1;
}

// One sweep; with `symmetric`, only over the roots in the upper half plane and on the real
// axis, each conjugate following its partner. False when no root moved.
// A root whose step has become negligible is done and is not worked on again.
bool sweep(int n, std::span<const long double> poly, Roots& z, bool symmetric, Done& done) {
    bool moved = false;
    for (int i = 0; i < n; ++i) {
        if (done[i] || (symmetric && z[i].imag() < 0)) continue;
        const int partner = symmetric && z[i].imag() > 0 ? conjugateOf(n, z, i) : -1;
        Complex step = aberthStep(n, poly, z, i);
        if (symmetric && z[i].imag() == 0) step = step.real();
        if (magnitude(step) <= negligibleStep * magnitude(z[i])) {
            done[i] = true;
            continue;
        }
        z[i] -= step;
        if (partner >= 0) z[partner] = std::conj(z[i]);
        moved = true;
    }
    return moved;
}

Roots toComplex(int n, const PolynomialRoots& roots) {
    Roots z{};
    for (int j = 0; j < n; ++j) z[j] = {roots.re[j], roots.im[j]};
    return z;
}

void store(int n, const Roots& z, PolynomialRoots& roots) {
    for (int j = 0; j < n; ++j) {
        roots.re[j] = z[j].real();
        roots.im[j] = z[j].imag();
    }
}

// Geometric mean of the root magnitudes, from the end coefficients (1 when a root is zero).
long double meanRootMagnitude(int n, std::span<const long double> poly) {
    if (poly[n] == 0) return 1;
    return std::pow(std::fabs(poly[n] / poly[0]), 1.0L / n);
}

// A real polynomial's complex roots come in conjugate pairs. A root within rounding of the axis
// is real; each other root above the axis is paired with the nearest free root below it, and
// both get the pair's mean. A root left without a partner is taken as real.
void pairConjugates(int n, Roots& z) {
    std::array<bool, maxDegree> paired{};
    for (int i = 0; i < n; ++i) {
        if (std::fabs(z[i].imag()) <= realAxisWidth * magnitude(z[i])) z[i] = z[i].real();
    }
    for (int i = 0; i < n; ++i) {
        if (paired[i] || z[i].imag() <= 0) continue;
        int best = -1;
        for (int j = 0; j < n; ++j) {
            if (paired[j] || j == i || z[j].imag() > 0) continue;
            if (best < 0 ||
                magnitude(z[j] - std::conj(z[i])) < magnitude(z[best] - std::conj(z[i]))) {
                best = j;
            }
        }
        if (best < 0) break;
        const Complex mean = (z[i] + std::conj(z[best])) / 2.0L;
        z[i] = mean;
        z[best] = std::conj(mean);
        paired[i] = paired[best] = true;
    }
    for (int i = 0; i < n; ++i) {
        if (!paired[i]) z[i] = z[i].real();
    }
}

}  // namespace

void refineRoots(int n, std::span<const long double> poly, PolynomialRoots& roots, int sweeps) {
    Roots z = toComplex(n, roots);
    Done done{};
    for (int s = 0; s < sweeps && sweep(n, poly, z, true, done); ++s) {
    }
    store(n, z, roots);
}

long double largestRootResidual(int n, std::span<const long double> poly,
                                const PolynomialRoots& roots) {
    long double largest = 0;
    for (int j = 0; j < n; ++j) {
        const Complex z(roots.re[j], roots.im[j]);
        const long double distance = magnitude(z);
        long double scale = 0;
        for (int k = 0; k <= n; ++k) scale = scale * distance + std::fabs(poly[k]);
        // The value alone: the slope of horner() is not wanted here.
        Complex value = poly[0];
        for (int k = 1; k <= n; ++k) value = product(value, z) + poly[k];
        const long double residual = magnitude(value);
        if (residual == 0) continue;
        largest = std::max(largest, scale > 0 ? residual / scale : residual);
    }
    return largest;
}

PolynomialRoots simultaneousRoots(int n, std::span<const long double> poly) {
    // Starts on a circle, turned off the axes so that no start is real or the conjugate of
    // another; the roots then move freely and are paired as conjugates at the end.
    const long double radius = meanRootMagnitude(n, poly);
    Roots z{};
    for (int j = 0; j < n; ++j) {
        z[j] = std::polar(radius, 2 * std::numbers::pi_v<long double> * (j + 0.25L) / n + 0.4L);
    }
    Done done{};
    for (int s = 0; s < fullSearchSweeps && sweep(n, poly, z, false, done); ++s) {
    }
    pairConjugates(n, z);
    PolynomialRoots roots;
    store(n, z, roots);
    return roots;
}

}  // namespace invlaplace
