/*
 * Evaluates the step response of a chain of up to three lags in closed form. lagChainStep picks a
 * formula by the number of roots, and sameRoot decides which roots count as repeated before a
 * formula divides by their difference. Roots that do are replaced by their mean in the matching
 * limit form. Nothing is stored between calls.
 */
#include "firno/lab/lag_step_response.h"

#include <algorithm>
#include <cmath>

namespace firno {

namespace {

constexpr double sameRootTolerance = 1e-7;

double singleRootStep(double r, double x) { return 1 - std::exp(r * x); }

double twoDistinctRootsStep(double a, double b, double x) {
    return 1 + b * std::exp(a * x) / (a - b) + a * std::exp(b * x) / (b - a);
}

double threeDistinctRootsStep(double a, double b, double g, double x) {
    double y = 1;
    y -= a * b * std::exp(g * x) / ((g - a) * (g - b));
    y -= a * g * std::exp(b * x) / ((b - a) * (b - g));
    y -= b * g * std::exp(a * x) / ((a - b) * (a - g));
    return y;
}

// Sameness does not carry over from pair to pair: a may match b, and b match g, while a and g
// differ. So the triple form needs all three matches, and otherwise the first matching pair is
// merged.
double threeRootsStep(double a, double b, double g, double x) {
    const bool ab = sameRoot(a, b), ag = sameRoot(a, g), bg = sameRoot(b, g);
    if (ab && ag && bg) return tripleRootStep((a + b + g) / 3, x);
    if (ab) return doubleAndSingleRootStep((a + b) / 2, g, x);
    if (ag) return doubleAndSingleRootStep((a + g) / 2, b, x);
    if (bg) return doubleAndSingleRootStep((b + g) / 2, a, x);
    return threeDistinctRootsStep(a, b, g, x);
}

}  // namespace

bool sameRoot(double a, double b) {
    // The bound grows with the larger root: -0.5 and -0.50000004 differ by 4e-8, under about 5e-8,
    // and count as one. Two zero roots also match, because equality is accepted.
    return std::abs(a - b) <= sameRootTolerance * std::max(std::abs(a), std::abs(b));
}

double doubleRootStep(double r, double x) { return 1 - (1 - r * x) * std::exp(r * x); }

double tripleRootStep(double r, double x) {
    const double rx = r * x;
    return 1 - (1 - rx + rx * rx / 2) * std::exp(rx);
}

// The caller must rule out r = s, since d divides both terms. At x = 0 the terms add up to 1 and
// the response starts at 0: r = -1, s = -2 gives d = 1, a single term of 1 and a double term of 0.
double doubleAndSingleRootStep(double r, double s, double x) {
    const double d = r - s;
    const double singleTerm = (r / d) * (r / d) * std::exp(s * x);
    const double doubleTerm = (s * r * x / d - s * (2 * r - s) / (d * d)) * std::exp(r * x);
    return 1 - singleTerm - doubleTerm;
}

double lagChainStep(std::span<const double> roots, double x) {
    switch (roots.size()) {
        case 1: return singleRootStep(roots[0], x);
        case 2:
            return sameRoot(roots[0], roots[1]) ? doubleRootStep((roots[0] + roots[1]) / 2, x)
                                                : twoDistinctRootsStep(roots[0], roots[1], x);
        case 3: return threeRootsStep(roots[0], roots[1], roots[2], x);
        default: return 1;  // no lag: the gain alone
    }
}

}  // namespace firno
