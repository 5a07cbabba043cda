/*
 * Narrows a sign change to a zero with three points: b is the best estimate, a usually the one
 * before it, and c an end where f has the opposite sign. Each pass restores these roles, tests for
 * convergence, then interpolates or bisects. The caller supplies both end values, so f is called
 * once a pass, at the new b.
 */
#include "phaseplane/sim/zeroin.h"

#include <cmath>

namespace phaseplane {
namespace {

// Far more than the method needs: each step at least halves the interval every few steps.
constexpr int maxSteps = 400;

}  // namespace

std::optional<long double> zeroin(const std::function<std::optional<long double>(long double)>& f,
                                  long double a, long double b, long double fa, long double fb,
                                  long double tol, long double eps) {
    long double c = a, fc = fa, d = b - a, e = d;
    for (int step = 0; step < maxSteps; ++step) {
        // The new b fell on c's side, so the previous point a, on the other side, becomes c.
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const long double tol1 = 2 * eps * std::fabs(b) + tol / 2;
        const long double m = (c - b) / 2;
        if (std::fabs(m) <= tol1 || fb == 0) return b;
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            long double p, q;
            const long double s = fb / fa;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const long double r = fb / fc, t = fa / fc;
                p = s * (2 * m * t * (t - r) - (b - a) * (r - 1));
                q = (t - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) {
                q = -q;
            } else {
                p = -p;
            }
            // Takes p / q only within about three quarters of the way to c and below half the step
            // before last.
            if (2 * p < 3 * m * q - std::fabs(tol1 * q) && p < std::fabs(e * q / 2)) {
                e = d;
                d = p / q;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;
        }
        a = b;
        fa = fb;
        // Moving at least tol1 keeps b from creeping.
        b += std::fabs(d) > tol1 ? d : (m > 0 ? tol1 : -tol1);
        const std::optional<long double> value = f(b);
        if (!value) return std::nullopt;
        fb = *value;
    }
    return b;
}

}  // namespace phaseplane
