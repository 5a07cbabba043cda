#include "invlaplace/calc/quad_refinement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "invlaplace/calc/quad_arithmetic.h"

namespace invlaplace {
namespace {

constexpr int sweepCount = 100;
// Where the copies of a multiple root are wanted spread, the lone roots beside them still have
// to arrive: near a root of high multiplicity the iteration converges only linearly.
constexpr int spreadSweepCount = 400;
// A step this small against the root, squared, ends the iteration: below the last bit of
// extended precision.
constexpr Quad settled = 1e-40;
// Roots of condition 1e17 (a crowd of twenty) are had in quadruple precision only to about
// 1e-17: steps that stay below this, squared, for a few sweeps have settled on that noise.
constexpr Quad noiseLevel = 1e-28;
constexpr int noisySweeps = 3;
// Real roots start this far off the axis, so that a pair that is really complex can form.
constexpr Quad offAxis = 1e-8;
// How far apart, against their size, copies of a root that start at one point are put.
constexpr Quad copySpread = 1e-6;
// Copies of a multiple real root spread off the axis by less than this against their size.
constexpr Quad nearAxis = 1e-6;
// An imaginary part this small against the root is none.
constexpr Quad onAxis = 1e-19;

}  // namespace

bool quadrupleRoots(int n, std::span<const long double> poly, const PolynomialRoots& start,
                    std::array<QuadComplex, maxDegree>& found, bool untilSettled) {
    std::array<QuadComplex, maxDegree> z{};
    const PolynomialRoots& roots = start;
    for (int j = 0; j < n; ++j) {
        z[j] = {roots.re[j], roots.im[j]};
        if (roots.im[j] == 0) {
            const Quad size = quadAbs(z[j].re) > 1 ? quadAbs(z[j].re) : Quad(1);
            z[j].im = (j % 2 == 0 ? offAxis : -offAxis) * size;
        }
        // Copies of a multiple root may start at one point, where the iteration would divide
        // by their distance: each later copy a little way round a circle (for the copies wanted
        // spread; a settled iteration needs none).
        for (int k = 0; k < j && !untilSettled; ++k) {
            if (z[k].re != z[j].re || z[k].im != z[j].im) continue;
            const Quad size = quadAbs(z[j].re) + quadAbs(z[j].im) > 1
                                  ? quadAbs(z[j].re) + quadAbs(z[j].im)
                                  : Quad(1);
            const Quad angle = 2 * 3.14159265358979323846 * j / n;
            z[j] = z[j] + QuadComplex{copySpread * size * quadCos(angle),
                                      copySpread * size * quadSin(angle)};
            k = -1;  // against every earlier one again
        }
    }
    bool done = false;
    int quiet = 0;
    const int sweeps = untilSettled ? sweepCount : spreadSweepCount;
    for (int sweep = 0; sweep < sweeps && !done; ++sweep) {
        Quad largest = 0;  // the largest squared step against its root
        for (int j = 0; j < n; ++j) {
            QuadComplex value{poly[0], 0}, slope{};
            for (int k = 1; k <= n; ++k) {
                slope = slope * z[j] + value;
                value = value * z[j] + QuadComplex{poly[k], 0};
            }
            if (norm(value) == 0) continue;
            if (norm(slope) == 0) return false;
            const QuadComplex ratio = value / slope;
            QuadComplex others{};
            for (int k = 0; k < n; ++k) {
                if (k != j) others = others + QuadComplex{1, 0} / (z[j] - z[k]);
            }
            const QuadComplex step = ratio / (QuadComplex{1, 0} - ratio * others);
            z[j] = z[j] - step;
            const Quad relative = norm(step) / norm(z[j]);
            if (!(relative <= largest)) largest = relative;  // a NaN is the largest
        }
        quiet = largest <= noiseLevel ? quiet + 1 : 0;
        done = largest <= settled || quiet >= noisySweeps;
    }
    if (!done && untilSettled) return false;
    // Closed under conjugation: a root next to the axis is real, the others are paired with
    // their nearest conjugates and given the pair's mean.
    std::array<bool, maxDegree> placed{};
    std::array<QuadComplex, maxDegree> result{};
    for (int j = 0; j < n; ++j) {
        if (placed[j]) continue;
        const Quad size = norm(z[j]);
        if (z[j].im * z[j].im <= onAxis * onAxis * size) {
            result[j] = {z[j].re, 0};
            placed[j] = true;
            continue;
        }
        int partner = -1;
        for (int k = 0; k < n; ++k) {
            if (k == j || placed[k]) continue;
            const QuadComplex mirror{z[k].re, -z[k].im};
            if (partner < 0 ||
                norm(mirror - z[j]) < norm(QuadComplex{z[partner].re, -z[partner].im} - z[j]))
                partner = k;
        }
        // A root close to the axis whose nearest conjugate is further off than the axis is a
        // copy of a multiple real root (an odd number of them spread off the axis), not a
        // member of a pair: paired with a distant root, both would be lost.
        if (z[j].im * z[j].im <= nearAxis * nearAxis * size &&
            (partner < 0 ||
             norm(QuadComplex{z[partner].re, -z[partner].im} - z[j]) > z[j].im * z[j].im)) {
            result[j] = {z[j].re, 0};
            placed[j] = true;
            continue;
        }
        if (partner < 0) return false;
        const Quad re = (z[j].re + z[partner].re) / 2;
        const Quad im = quadAbs(z[j].im - z[partner].im) / 2;
        result[j] = {re, im};
        result[partner] = {re, -im};
        placed[j] = placed[partner] = true;
    }
    for (int j = 0; j < n; ++j) {
        const long double re = static_cast<long double>(result[j].re);
        const long double im = static_cast<long double>(result[j].im);
        if (!std::isfinite(re) || !std::isfinite(im)) return false;
    }
    found = result;
    return true;
}

bool rootsInQuadruplePrecision(int n, std::span<const long double> poly, PolynomialRoots& roots) {
    std::array<QuadComplex, maxDegree> found{};
    if (!quadrupleRoots(n, poly, roots, found)) return false;
    for (int j = 0; j < n; ++j) {
        roots.re[j] = static_cast<long double>(found[j].re);
        roots.im[j] = static_cast<long double>(found[j].im);
    }
    return true;
}

}  // namespace invlaplace
