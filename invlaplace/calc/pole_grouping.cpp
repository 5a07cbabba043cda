#include "invlaplace/calc/pole_grouping.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

#include "invlaplace/calc/complex_magnitude.h"
#include "invlaplace/calc/quad_multiple_root.h"

namespace invlaplace {

long double poleToleranceAt(long double magnitude1, long double magnitude2) {
    return poleTolerance * std::min(1.0L, std::max(magnitude1, magnitude2));
}

namespace {

// The tolerance is never more than the absolute one: most pairs end at the first test, inline
// in the O(n²) loops below.
bool sameWithinTolerance(long double reI, long double imI, long double reJ, long double imJ) {
    const long double tolerance = poleToleranceAt(magnitude({reI, imI}), magnitude({reJ, imJ}));
    return std::fabs(reI - reJ) < tolerance && std::fabs(imI - imJ) < tolerance;
}

inline bool nearEnough(std::span<const long double> re, std::span<const long double> im, int i,
                       int j) {
    if (re[i] == re[j] && im[i] == im[j]) return true;  // also at 0, where the tolerance is 0
    if (std::fabs(re[i] - re[j]) >= poleTolerance || std::fabs(im[i] - im[j]) >= poleTolerance) {
        return false;
    }
    return sameWithinTolerance(re[i], im[i], re[j], im[j]);
}

// The poles' parts in double, for a first answer in the O(n²) loops: comparisons of extended
// values loaded from memory cost several times those of doubles. Rounding to double keeps the
// order of two values, and moves a difference by at most 2^-52 of their sizes.
struct PartsInDouble {
    std::array<double, maxDegree> re{}, im{};
};

PartsInDouble partsInDouble(int n, std::span<const long double> re,
                            std::span<const long double> im) {
    PartsInDouble d;
    for (int j = 0; j < n; ++j) {
        d.re[j] = static_cast<double>(re[j]);
        d.im[j] = static_cast<double>(im[j]);
    }
    return d;
}

// Poles i and j differ in a part by more than the tolerance whatever the rounding to double.
inline bool clearlyApart(const PartsInDouble& d, int i, int j) {
    constexpr double tolerance = static_cast<double>(poleTolerance);
    const double re = std::fabs(d.re[i] - d.re[j]), im = std::fabs(d.im[i] - d.im[j]);
    const double reMargin = 0x1p-50 * (std::fabs(d.re[i]) + std::fabs(d.re[j]));
    const double imMargin = 0x1p-50 * (std::fabs(d.im[i]) + std::fabs(d.im[j]));
    return re > tolerance * (1 + 0x1p-40) + reMargin || im > tolerance * (1 + 0x1p-40) + imMargin;
}

}  // namespace

bool samePole(std::span<const long double> re, std::span<const long double> im, int i, int j) {
    return nearEnough(re, im, i, j);
}

namespace {

// The index of the first pole of each pole's group (its own for a pole met first).
std::array<int, maxDegree> groupLeaders(int n, std::span<const long double> re,
                                        std::span<const long double> im) {
    const PartsInDouble d = partsInDouble(n, re, im);
    std::array<int, maxDegree> leader{};
    for (int j = 0; j < n; ++j) {
        leader[j] = j;
        for (int i = 0; i < j; ++i) {
            if (!clearlyApart(d, i, j) && nearEnough(re, im, i, j)) {
                leader[j] = leader[i];
                break;
            }
        }
    }
    return leader;
}

using Complex = std::complex<long double>;

// Relative size, against the coefficients, of what counts as rounding in the multiple-root test.
constexpr long double multipleRootTolerance = 1e-15L;
// The copies of a k-fold root lie within about (rounding)^(1/k) of its size; a group spread
// wider than this many times that is not tried.
constexpr long double spreadAllowance = 4;

struct TaylorCoefficients {
    std::array<Complex, maxDegree + 1> value{};      // of (s − c)^j
    std::array<long double, maxDegree + 1> bound{};  // the same for the |poly[i]| at |c|
};

// The Taylor coefficients of order 0..count−1 of poly at c, by repeated synthetic division.
TaylorCoefficients taylorCoefficients(int n, std::span<const long double> poly, Complex c,
                                      int count) {
    std::array<Complex, maxDegree + 1> work{};
    std::array<long double, maxDegree + 1> bound{};
    for (int i = 0; i <= n; ++i) {
        work[i] = poly[i];
        bound[i] = std::fabs(poly[i]);
    }
    const long double size = magnitude(c);
    TaylorCoefficients taylor;
    for (int j = 0; j < count && j <= n; ++j) {
        for (int i = 1; i <= n - j; ++i) {
            work[i] += c * work[i - 1];
            bound[i] += size * bound[i - 1];
        }
        taylor.value[j] = work[n - j];
        taylor.bound[j] = bound[n - j];
    }
    return taylor;
}

// A k-fold root is a simple root of the (k−1)-th derivative: Newton steps on it take the mean
// of the copies to the centre they are spread around. The copies of a tenfold pair spread a
// few hundredths wide, and the other member's copies lie close: from there the steps need five
// or six to converge.
struct Centre {
    Complex value;
    bool converged = false;  // the last step was at the rounding level
};

Centre centreOfMultipleRoot(int n, std::span<const long double> poly, Complex c, int k) {
    constexpr int stepCount = 8;
    constexpr long double converged = 1e-18L;
    for (int step = 0; step < stepCount; ++step) {
        const TaylorCoefficients taylor = taylorCoefficients(n, poly, c, k + 1);
        const Complex slope = static_cast<long double>(k) * taylor.value[k];
        if (slope == Complex{}) break;
        const Complex correction = taylor.value[k - 1] / slope;
        if (!std::isfinite(correction.real()) || !std::isfinite(correction.imag())) break;
        c -= correction;
        if (magnitude(correction) <= converged * magnitude(c)) return {c, true};
    }
    return {c, false};
}

// The same Newton steps in quadruple precision. Where two multiple roots lie close, as in
// (s+1)^10·(s+2)^10, the derivative's value near the centre is the small difference of terms
// some 1e10 times larger, and extended precision leaves the centre 1e-10 off; the steps there
// put it right to the last bit of extended precision.
Complex preciseCentreOfMultipleRoot(int n, std::span<const long double> poly, Complex c, int k) {
    const QuadComplex z = quadCentreOfMultipleRoot(poly, n, {c.real(), c.imag()}, k);
    const Complex result(static_cast<long double>(z.re), static_cast<long double>(z.im));
    return std::isfinite(result.real()) && std::isfinite(result.imag()) ? result : c;
}

// Whether poly has, within rounding, a k-fold root at c: each Taylor coefficient of order
// j < k at c is small against the same coefficient of the polynomial of the |poly[i]| at |c|.
bool multipleRootAt(int n, std::span<const long double> poly, Complex c, int k) {
    const TaylorCoefficients taylor = taylorCoefficients(n, poly, c, k);
    for (int j = 0; j < k; ++j) {
        if (magnitude(taylor.value[j]) > multipleRootTolerance * taylor.bound[j]) return false;
    }
    return true;
}

struct SpreadGroup {
    int size = 1;
    Complex centre;
};

// spreadFactor[k]: how far, relative to its size, the copies of a k-fold root may lie apart.
using SpreadFactors = std::array<long double, maxDegree + 1>;

const SpreadFactors& spreadFactors() {
    static const SpreadFactors factor = [] {
        SpreadFactors f{};
        for (int k = 1; k <= maxDegree; ++k) {
            f[k] = spreadAllowance * std::pow(multipleRootTolerance, 1.0L / k);
        }
        return f;
    }();
    return factor;
}

// The roots in double, for the ordering and the first filter of the search below.
struct RootsInDouble {
    std::array<double, maxDegree> re{}, im{}, size{};  // size: |re| + |im|
};

// The largest group of ungrouped roots around root i that is one multiple root: i and its
// nearest neighbours, listed first in `members`.
SpreadGroup spreadGroupAround(int n, const std::array<Complex, maxDegree>& z,
                              const RootsInDouble& zd, const std::array<bool, maxDegree>& grouped,
                              int i, std::span<const long double> poly, const SpreadFactors& factor,
                              std::array<int, maxDegree>& members) {
    // The ungrouped roots by their distance from root i, nearest first: an insertion sort of
    // the keys beside their indices (at most 20, and this runs for every root), the keys in
    // double, from the roots in double, whose arithmetic costs a fraction of extended
    // precision's. Beside each key a lower bound of the exact squared distance: the roots'
    // parts are rounded to double by at most 2^-53 of their size, their differences once more.
    std::array<double, maxDegree> squaredDistance{}, lowestSquaredDistance{};
    int count = 0;
    for (int j = 0; j < n; ++j) {
        if (grouped[j]) continue;
        const double dr = zd.re[j] - zd.re[i], di = zd.im[j] - zd.im[i];
        const double key = dr * dr + di * di;
        const double rounding = 0x1p-50 * (zd.size[i] + zd.size[j] + std::fabs(dr) + std::fabs(di));
        const double lowest = key - 4 * rounding * (std::fabs(dr) + std::fabs(di));
        int at = count++;
        for (; at > 0 && key < squaredDistance[at - 1]; --at) {
            squaredDistance[at] = squaredDistance[at - 1];
            lowestSquaredDistance[at] = lowestSquaredDistance[at - 1];
            members[at] = members[at - 1];
        }
        squaredDistance[at] = key;
        lowestSquaredDistance[at] = lowest;
        members[at] = j;
    }
    // The sums of the k nearest in double first, with a bound on their rounding: the test
    // below ends most candidates on them, and only a candidate it cannot end is summed in
    // extended precision and tested on the exact distances.
    std::array<double, maxDegree + 1> prefixRe{}, prefixIm{}, prefixSize{};
    for (int k = 1; k <= count; ++k) {
        const int member = members[k - 1];
        prefixRe[k] = prefixRe[k - 1] + zd.re[member];
        prefixIm[k] = prefixIm[k - 1] + zd.im[member];
        prefixSize[k] = prefixSize[k - 1] + zd.size[member];
    }
    for (int k = count; k >= 2; --k) {
        // Every member lies within twice the spread of root i; most candidates end here.
        // Compared squared and times k², without a division: spread² = factor²·|prefix/k|².
        const double kSquaredDouble = static_cast<double>(k) * k;
        const double roundingBound = 0x1p-45 * prefixSize[k];  // k ≤ 20 roundings of 2^-53
        const double largestNorm = prefixRe[k] * prefixRe[k] + prefixIm[k] * prefixIm[k] +
                                   3 * roundingBound * prefixSize[k];
        const double factorDouble = static_cast<double>(factor[k]);
        if (lowestSquaredDistance[k - 1] * kSquaredDouble >
            4.04 * factorDouble * factorDouble * largestNorm) {
            continue;
        }
        Complex prefix = 0;
        long double farthest = 0;  // the largest squared distance of the k from root i
        for (int m = 0; m < k; ++m) {
            prefix += z[members[m]];
            farthest = std::max(farthest, std::norm(z[members[m]] - z[i]));
        }
        const long double kSquared = static_cast<long double>(k) * k;
        if (farthest * kSquared > 4 * factor[k] * factor[k] * std::norm(prefix)) continue;
        const Complex mean = prefix / static_cast<long double>(k);
        const long double squaredSpread = factor[k] * factor[k] * std::norm(mean);
        long double squaredRadius = 0;
        for (int m = 0; m < k; ++m) {
            squaredRadius = std::max(squaredRadius, std::norm(z[members[m]] - mean));
        }
        if (squaredRadius > squaredSpread) continue;
        const long double spread = std::sqrt(squaredSpread);
        const Centre found = centreOfMultipleRoot(n, poly, mean, k);
        if (magnitude(found.value - mean) > spread) continue;
        // Where the steps stall above the rounding level (close multiple roots), the centre
        // in quadruple precision.
        const Complex centre =
            found.converged ? found.value : preciseCentreOfMultipleRoot(n, poly, found.value, k);
        if (magnitude(centre - mean) <= spread && multipleRootAt(n, poly, centre, k)) {
            return {k, centre};
        }
    }
    return {};
}

}  // namespace

void gatherSpreadCopies(int n, std::span<long double> re, std::span<long double> im,
                        std::span<const long double> poly) {
    std::array<Complex, maxDegree> z{};
    RootsInDouble zd;
    for (int j = 0; j < n; ++j) {
        z[j] = {re[j], im[j]};
        zd.re[j] = static_cast<double>(re[j]);
        zd.im[j] = static_cast<double>(im[j]);
        zd.size[j] = std::fabs(zd.re[j]) + std::fabs(zd.im[j]);
    }
    std::array<bool, maxDegree> grouped{};
    std::array<int, maxDegree> members{};
    const SpreadFactors& factor = spreadFactors();
    for (int i = 0; i < n; ++i) {
        if (grouped[i]) continue;
        const SpreadGroup group = spreadGroupAround(n, z, zd, grouped, i, poly, factor, members);
        for (int m = 0; m < group.size && group.size > 1; ++m) {
            grouped[members[m]] = true;
            re[members[m]] = group.centre.real();
            im[members[m]] = group.centre.imag();
        }
    }
}

void sortRootsByRealPart(int n, std::span<long double> re, std::span<long double> im) {
    // Compared in double first; only equal doubles need the extended values.
    std::array<double, maxDegree> key{};
    for (int j = 0; j < n; ++j) key[j] = static_cast<double>(re[j]);
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            if (key[j] > key[best] || (key[j] == key[best] && re[j] > re[best])) best = j;
        }
        if (best > i) {
            std::swap(re[i], re[best]);
            std::swap(im[i], im[best]);
            std::swap(key[i], key[best]);
        }
    }
}

std::array<std::int16_t, maxDegree> repeatedPolePowers(int n, std::span<const long double> re,
                                                       std::span<const long double> im) {
    const PartsInDouble d = partsInDouble(n, re, im);
    std::array<std::int16_t, maxDegree> power{};
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            if (!clearlyApart(d, i, j) && nearEnough(re, im, i, j)) ++power[j];
        }
    }
    return power;
}

void mergeRepeatedPoles(int n, std::span<long double> re, std::span<long double> im) {
    const std::array<int, maxDegree> leader = groupLeaders(n, re, im);
    std::array<long double, maxDegree> reSum{}, imSum{};
    std::array<int, maxDegree> count{};
    for (int j = 0; j < n; ++j) {
        reSum[leader[j]] += re[j];
        imSum[leader[j]] += im[j];
        ++count[leader[j]];
    }
    for (int j = 0; j < n; ++j) {
        re[j] = reSum[leader[j]] / count[leader[j]];
        im[j] = imSum[leader[j]] / count[leader[j]];
        if (std::fabs(im[j]) > poleTolerance) continue;
        const long double size = magnitude({re[j], im[j]});
        if (std::fabs(im[j]) <= poleToleranceAt(size, size)) im[j] = 0;
    }
}

}  // namespace invlaplace
