#include "phaseplane/switching/complex_curve.h"

#include "phaseplane/sim/machine_epsilon.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace phaseplane {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr int newtonSteps = 100;
constexpr int bracketSteps = 400;

}  // namespace

// Needs a2 > 0 and 4 a2 > a1^2, or the square roots and the divisions by them fail, and a nonzero
// K, since yc divides by xs_. The phase phi_ and amplitude G_ are chosen so that arcX and arcY are
// both 0 at tau = 0, which starts the arc at the origin.
ComplexCurve::ComplexCurve(long double a1, long double a2, long double K)
    : OptimalCurve(CurveKind::Complex, K), eps_(machineEpsilon()) {
    const long double Kc = std::fabs(K);
    zeta_ = a1 / (2 * std::sqrt(a2));
    s_ = std::sqrt((4 * a2 - a1 * a1) * a2) / (2 * a2);
    const long double kappa = a1 / std::sqrt(4 * a2 - a1 * a1);
    phi_ = -std::atan(kappa);
    G_ = -1 / std::cos(phi_);
    xs_ = Kc / a2;
    V_ = Kc / std::sqrt(a2);
    q_ = std::exp(pi * kappa);
    // Arc i is (1 + q_) q_^(i-1) wide: with q_ = 2 the widths are 3, 6, 12.
    for (int i = 1; i < arcEnds; ++i) A_[i] = A_[i - 1] + (1 + q_) * std::pow(q_, i - 1);
}

long double ComplexCurve::arcX(long double tau) const {
    return 1 + G_ * std::exp(-zeta_ * tau) * std::cos(s_ * tau + phi_);
}

// The derivative of arcX by tau, which is why solveArc uses it as Newton's slope. It is 0 at both
// ends of the arc, tau = -pi / s_ and 0.
long double ComplexCurve::arcY(long double tau) const {
    const long double angle = s_ * tau + phi_;
    return -G_ * std::exp(-zeta_ * tau) * (zeta_ * std::cos(angle) + s_ * std::sin(angle));
}

// Odd in x: the arc gives y below 0 for positive x, and the sign is flipped for negative x. From
// the start of the table's last arc outwards the curve is taken as the x axis.
long double ComplexCurve::yc(long double x) {
    const long double u = std::fabs(x) / xs_;
    int n = 0;
    while (n < arcEnds - 1 && !(A_[n] >= u)) ++n;
    if (n == arcEnds - 1) return 0;
    if (n > 0) --n;
    // Scales the arc down to the first one. With q_ = 2 and ends 0, 3, 9, u = 5 lies in the second
    // arc: r = 2 and w = (5 - 3) / 2 = 1.
    const long double r = (A_[n + 1] - A_[n]) / A_[1];
    const long double w = (u - A_[n]) / r;
    // The curve meets the axis at the arc ends, where Newton's slope would vanish.
    if (w == 0 || w >= A_[1] - 1e-8L) return 0;
    const long double y = V_ * r * arcY(solveArc(w));
    return x < 0 ? -y : y;
}

// A point exactly on the curve gets sign -1 with v = 0.
SwitchingSide ComplexCurve::sideForPositiveGain(long double x, long double y) {
    const long double c = yc(x);
    return {y < c ? 1 : -1, c - y};
}

// Newton's method from the rational start value (or the arc's middle); a step out of the
// arc or too many steps restart it from the middle, and a third pass brackets instead.
long double ComplexCurve::solveArc(long double w) const {
    const long double low = -pi / s_;
    long double tau = -pi / (2 * s_);
    if (ready_) {
        const long double* c = c_.data();
        tau = w * ((((c[0] * w + c[1]) * w + c[2]) * w + c[3]) * w + c[4]) /
              (w * ((((c[5] * w + c[6]) * w + c[7]) * w + c[8]) * w + c[9]) + 1);
    }
    for (int pass = 1; pass <= 2; ++pass) {
        for (int i = 0; i < newtonSteps; ++i) {
            ++iterations;
            const long double slope = arcY(tau);
            if (slope == 0) break;
            const long double g = arcX(tau) - w;
            // X is 1 plus a term near -1 at the arc's ends: where g is down to the rounding of
            // that sum, no step can better tau (near the origin, where X' = 0, Newton's steps
            // would only wander in the rounding until both passes and the bracket ran out).
            if (std::fabs(g) <= 4 * eps_ * (1 + w)) return tau;
            const long double delta = g / slope;
            tau -= delta;
            if (!(tau >= low && tau <= 1)) break;
            if (std::fabs(delta) <= 2 * eps_ * std::fabs(tau) + 5e-16L) return tau;
        }
        tau = -pi / (2 * s_);
    }
    return bracketArc(w);
}

// X falls from 1 + q to 0 over the arc: bisection down to 1e-4, then false position.
long double ComplexCurve::bracketArc(long double w) const {
    long double lo = -pi / s_, hi = 0;  // X(lo) > w > X(hi)
    long double gLo = arcX(lo) - w, gHi = arcX(hi) - w;
    long double tau = (lo + hi) / 2;
    for (int i = 0; i < bracketSteps; ++i) {
        ++iterations;
        const bool bisect = hi - lo >= 1e-4L;
        const long double next = bisect ? (lo + hi) / 2 : lo - gLo * (hi - lo) / (gHi - gLo);
        const long double g = arcX(next) - w;
        const bool settled = !bisect && (std::fabs(g) < 1e-17L || std::fabs(next - tau) < 1e-15L);
        tau = next;
        if (settled) break;
        if (g > 0) {
            lo = tau;
            gLo = g;
        } else {
            hi = tau;
            gHi = g;
        }
    }
    return tau;
}

void ComplexCurve::draw(RunFrame& phase) {
    // Must precede the sampling, since every yc call below may solve an arc.
    fitStartValues();
    phase.drawFrame();
    const FrameGeometry g = phase.geometry();
    std::vector<FramePixel> points;
    for (long double px = 0; px / g.xScale <= g.xMax; ++px) {
        const long double x = px / g.xScale;
        appendPixel(points, g, x, yc(x));
    }
    drawReflected(phase, points);
}

// Ten points of the first arc fit tau = w (c0 w^4 + ... + c4) / (w (c5 w^4 + ... + c9) + 1),
// multiplied out into a linear system solved by elimination with partial pivoting.
void ComplexCurve::fitStartValues() {
    std::array<std::array<long double, 11>, 10> m{};
    for (int k = 1; k <= 10; ++k) {
        // The ten times run from -pi / (16 s_) to -15 pi / (16 s_), leaving out the arc ends.
        const long double tau = k <= 8   ? -pi / (8 * s_) - (k - 1) * pi / (10 * s_)
                                : k == 9 ? -pi / (16 * s_)
                                         : -15 * pi / (16 * s_);
        const long double w = arcX(tau);
        auto& row = m[k - 1];
        long double power = w;
        for (int j = 4; j >= 0; --j) {
            row[j] = power;
            // The denominator's terms move to the left side, leaving tau alone on the right.
            row[5 + j] = -tau * power;
            power *= w;
        }
        row[10] = tau;
    }
    for (int col = 0; col < 10; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 10; ++r) {
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        }
        // A singular system, like a non-finite coefficient below, leaves c_ and ready_ as they
        // were.
        if (m[pivot][col] == 0) return;
        std::swap(m[col], m[pivot]);
        for (int r = col + 1; r < 10; ++r) {
            const long double f = m[r][col] / m[col][col];
            for (int j = col; j < 11; ++j) m[r][j] -= f * m[col][j];
        }
    }
    std::array<long double, 10> c{};
    for (int r = 9; r >= 0; --r) {
        long double sum = m[r][10];
        for (int j = r + 1; j < 10; ++j) sum -= m[r][j] * c[j];
        c[r] = sum / m[r][r];
    }
    for (long double v : c) {
        if (!std::isfinite(v)) return;
    }
    c_ = c;
    ready_ = true;
}

}  // namespace phaseplane
