/*
 * Turns a finished time function into what is shown beside its terms: pole groups, merged roots,
 * theorem values and short texts. The functions share no state; each reads the terms' arrays and
 * returns its result by value. Poles are matched by exact equality, so the copies of a repeated
 * pole must already hold one common value when they arrive here. The number texts build on each
 * other, poleText on shortNumberText and distanceTexts on distanceText.
 */
#include "invlaplace/calc/pole_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "invlaplace/calc/complex_magnitude.h"
#include "invlaplace/calc/pole_grouping.h"
#include "invlaplace/calc/result_lines.h"

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;

// A part of a pole that is rounding noise on the poles' scale counts as zero: the real part
// −5e-19 of ±i.
constexpr long double noise = 1e-15L;

Complex poleOf(const TimeFunction& function, int j) { return {function.re[j], function.im[j]}; }

// The largest pole magnitude, the yardstick for noise in theoremValues; 0 when every pole is at 0.
long double poleScale(const TimeFunction& function, int n) {
    long double scale = 0;
    for (int j = 0; j < n; ++j) scale = std::max(scale, magnitude(poleOf(function, j)));
    return scale;
}

}  // namespace

// Groups equal poles first, then assigns the separate roots to those groups to find which distinct
// roots were merged. The two members of a conjugate pair are different groups here, unlike in
// termGroups.
PoleReport poleReport(const TimeFunction& function, int n, const SeparateRoots& roots) {
    PoleReport report;
    std::array<int, maxDegree> groupOf{};
    for (int j = 0; j < n; ++j) {
        const Complex p = poleOf(function, j);
        auto found = std::find_if(report.groups.begin(), report.groups.end(),
                                  [&](const PoleGroup& g) { return g.pole == p; });
        if (found == report.groups.end()) {
            report.groups.push_back({p, 1, 0});
        } else {
            ++found->multiplicity;
        }
    }
    for (PoleGroup& g : report.groups) {
        long double nearest = std::numeric_limits<long double>::max();
        for (const PoleGroup& other : report.groups) {
            if (&other != &g) nearest = std::min(nearest, magnitude(other.pole - g.pole));
        }
        // The start value survives only when there is a single group, which is reported as 0.
        g.nearestOther = nearest == std::numeric_limits<long double>::max() ? 0 : nearest;
    }
    // Each separate root belongs to the group nearest to it.
    for (int r = 0; r < n; ++r) {
        int best = 0;
        // Squared distances are enough for comparing; on a tie the earlier group keeps the root.
        for (std::size_t g = 1; g < report.groups.size(); ++g) {
            if (std::norm(roots[r] - report.groups[g].pole) <
                std::norm(roots[r] - report.groups[best].pole)) {
                best = static_cast<int>(g);
            }
        }
        groupOf[r] = best;
    }
    for (std::size_t g = 0; g < report.groups.size(); ++g) {
        MergedRoots merged;
        for (int r = 0; r < n; ++r) {
            for (int q = r + 1; q < n; ++q) {
                if (groupOf[r] != static_cast<int>(g) || groupOf[q] != static_cast<int>(g))
                    continue;
                const long double distance = magnitude(roots[r] - roots[q]);
                // Starting from 0 with a strict comparison, roots that coincide give no entry, so
                // a multiple root already gathered to one centre is not listed as merged.
                if (distance > merged.distance) {
                    merged.distance = distance;
                    merged.first = roots[r].real() >= roots[q].real() ? roots[r] : roots[q];
                    merged.last = roots[r].real() >= roots[q].real() ? roots[q] : roots[r];
                }
            }
        }
        if (merged.distance > 0) {
            const long double size = magnitude(report.groups[g].pole);
            merged.tolerance = poleToleranceAt(size, size);
            report.merged.push_back(merged);
        }
    }
    return report;
}

// Poles −1 + 2i, −1 − 2i and −3 give 0, 0, 1: the second matches the first by the size of its
// imaginary part and takes its number.
std::array<int, maxDegree> termGroups(const TimeFunction& function, int n) {
    std::array<int, maxDegree> group{};
    int count = 0;
    for (int j = 0; j < n; ++j) {
        group[j] = -1;
        for (int i = 0; i < j && group[j] < 0; ++i) {
            if (function.re[i] == function.re[j] &&
                std::fabs(function.im[i]) == std::fabs(function.im[j])) {
                group[j] = group[i];
            }
        }
        if (group[j] < 0) group[j] = count++;
    }
    return group;
}

TheoremValues theoremValues(const RationalFunction& problem, const TimeFunction& function) {
    const int n = problem.n, m = problem.m;
    TheoremValues values;
    // s·W(s) and s·(s·W(s) − f(0)) as s → ∞.
    if (m == n - 1) {
        values.initialByTheorem = problem.a[0] / problem.b[0];
        // For (s + 3)/(s² + 3s + 2) this is 3 − 1·3/1 = 0, as for 2e^(−t) − e^(−2t). With m = 0
        // the numerator has no a[1], hence the separate case.
        values.slopeByTheorem =
            m >= 1 ? (problem.a[1] - problem.a[0] * problem.b[1] / problem.b[0]) / problem.b[0]
                   : -problem.a[0] * problem.b[1] / (problem.b[0] * problem.b[0]);
    } else if (m == n - 2) {
        // The initial value stays 0 here; for a still lower m the slope does too.
        values.slopeByTheorem = problem.a[0] / problem.b[0];
    }
    const long double scale = poleScale(function, n);
    int zeroPoles = 0;
    bool rightOfAxis = false;
    for (int j = 0; j < n; ++j) {
        const Complex p = poleOf(function, j);
        // Without this, an undamped pair with a tiny negative real part would pass as decaying and
        // be given a final value.
        const long double re = std::fabs(p.real()) <= noise * scale ? 0 : p.real();
        const bool atZero = magnitude(p) <= noise * std::max(scale, 1.0L);
        // d/dt of coef·t^k·e^(pt) at 0: coef·p for k = 0, coef for k = 1.
        const long double part0 = function.im[j] < 0 ? 0 : 1;
        // The upper pole of a pair carries e^(σt)·cos(ωt), with value 1 and slope σ at 0; the
        // lower carries e^(σt)·sin(ωt), with value 0 and slope ω.
        const Complex upper(p.real(), std::fabs(p.imag()));
        const long double part1 = function.im[j] < 0 ? upper.imag() : upper.real();
        if (function.power[j] == 0) {
            values.initialByFormula += function.coef[j] * part0;
            values.slopeByFormula += function.coef[j] * part1;
        } else if (function.power[j] == 1) {
            // Higher powers of t add nothing to the value or the slope at 0.
            values.slopeByFormula += function.coef[j] * part0;
        }
        if (atZero) {
            ++zeroPoles;
            // Summed even when the limit turns out not to exist, so finalExists must be read
            // first.
            if (function.power[j] == 0) values.finalByFormula += function.coef[j];
        } else if (re >= 0) {
            rightOfAxis = true;  // on the imaginary axis or right of it
        }
    }
    // A second pole at 0 brings a term in t, which has no finite limit.
    values.finalExists = !rightOfAxis && zeroPoles <= 1;
    if (values.finalExists) {
        // s·W(s) as s → 0.
        if (problem.b[n] != 0) {
            values.finalByTheorem = 0;
        } else if (problem.b[n - 1] != 0) {
            // The factor s cancels the single root at 0: 3/(s² + 2s) tends to 3/2.
            values.finalByTheorem = problem.a[m] / problem.b[n - 1];
        }
    }
    return values;
}

// The term format leaves out a factor of 1 and keeps only the sign of −1; a number standing alone
// needs the digit back.
std::string shortNumberText(long double x) {
    const TermNumber number = formatTermNumber(x);
    if (!number.present) return "0";
    if (number.text.empty()) return "1";
    if (number.text == "-") return "-1";
    return number.text;
}

std::string distanceText(long double x, int decimals) {
    if (x == 0) return "0";
    std::array<char, 48> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                   std::chars_format::scientific, decimals)
                         .ptr;
    std::string text(buffer.data(), end);
    // "3.0e-05" -> "3.0e-5"
    const std::size_t e = text.find('e');
    // First exponent digit, past the sign. The sign is still there at this point, so a plus may
    // only be removed after the zeros; one digit is kept, and 1.0e+00 becomes 1.0e0.
    const std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    if (text[e + 1] == '+') text.erase(e + 1, 1);
    return text;
}

// For 9.97e-5 and 1e-4 one decimal gives 1.0e-4 twice, two decimals tell them apart, and the
// result is 9.97e-5 and 1.0e-4. Equal values end at the limit of decimals.
std::pair<std::string, std::string> distanceTexts(long double distance, long double tolerance) {
    constexpr int mostDecimals = 18;
    int decimals = 1;
    while (decimals < mostDecimals &&
           distanceText(distance, decimals) == distanceText(tolerance, decimals)) {
        ++decimals;
    }
    return {distanceText(distance, decimals), distanceText(tolerance, 1)};
}

// Noise is measured against this pole's own magnitude, so a small pole keeps its parts; a pole at
// 0 gives "0".
std::string poleText(std::complex<long double> pole) {
    const long double scale = magnitude(pole);
    const long double re = std::fabs(pole.real()) <= noise * scale ? 0 : pole.real();
    const long double im = std::fabs(pole.imag()) <= noise * scale ? 0 : pole.imag();
    if (im == 0) return shortNumberText(re);
    const std::string size = shortNumberText(std::fabs(im));
    // A unit imaginary part is written "i", not "1i"; its sign is added below.
    const std::string imaginary = (size == "1" ? "" : size) + "i";
    if (re == 0) return (im < 0 ? "-" : "") + imaginary;
    return shortNumberText(re) + (im < 0 ? " - " : " + ") + imaginary;
}

}  // namespace invlaplace
