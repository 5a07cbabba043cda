#include "phaseplane/switching/real_root_curves.h"

#include <algorithm>
#include <cmath>

namespace phaseplane {
namespace {

// Bounds of the curves' equation solvers.
constexpr int newtonSteps = 100;
constexpr int unstableSteps = 30;
// Nearer to 1 the ratio is a double root, whose curve is the limit form.
constexpr long double doubleRootRatio = 1 + 1e-9L;

// u with u e^u = q >= 0.
long double productLog(long double q) {
    long double u = std::log1p(q);
    for (int i = 0; i < newtonSteps; ++i) {
        const long double e = std::exp(u);
        const long double step = (u * e - q) / (e * (1 + u));
        u -= step;
        if (!(std::fabs(step) > 1e-18L * (1 + u))) break;
    }
    return u;
}

// Both roots stable: T1 = 1/|l1| <= T2 = 1/|l2|, R = T2/T1, Tc = T2, M = K T1 T2.
class StableRealCurve final : public OptimalCurve {
public:
    StableRealCurve(long double l1, long double l2, long double K)
        : OptimalCurve(CurveKind::StableReal, K) {
        const long double T1 = std::fabs(1 / l1), T2 = std::fabs(1 / l2);
        M_ = std::fabs(K) * T1 * T2;
        R_ = T1 / T2;
        Tc_ = T1;
        if (R_ < 1) {
            R_ = 1 / R_;
            Tc_ = T2;
        }
    }

    long double xc(long double y) {
        if (y == 0) return 0;
        const long double w = std::fabs(y) * Tc_;
        const long double z = R_ <= doubleRootRatio ? doubleRoot(w) : alongTrajectory(w);
        return y > 0 ? z : -z;
    }

    SwitchingSide sideForPositiveGain(long double x, long double y) override {
        const long double c = xc(y);
        return {x <= c ? 1 : -1, c - x};
    }

    bool followedAt(long double, long double) override { return true; }

    void draw(RunFrame& phase) override {
        phase.drawFrame();
        const FrameGeometry g = phase.geometry();
        const long double step = (g.yMax - g.yMin) / 100;
        bool drawing = false;
        long double xPrevious = 0, yPrevious = 0;
        for (long double y = 0.99L * g.yMin; y <= g.yMax; y += step) {
            const long double x = xc(y);
            const bool shown = std::fabs(x) < g.xMax;
            if (shown && drawing) {
                phase.segment(double(xPrevious), double(yPrevious), double(x), double(y));
            }
            drawing = shown;
            xPrevious = x;
            yPrevious = y;
        }
    }

private:
    // Along the trajectory into the origin the slow mode grows as e^g, g >= 0, with
    // e^(R g) - e^g = w (R - 1)/(M R), and z = M (e^g - 1) - w/R: a monotone equation in g,
    // bracketed and solved by safeguarded Newton steps. (Newton's method on the curve's
    // equation in z leaves its domain for roots far apart and settles on a false root.)
    long double alongTrajectory(long double w) const {
        const long double target = w * (R_ - 1) / (M_ * R_);
        const auto f = [&](long double g) { return std::exp(R_ * g) - std::exp(g) - target; };
        long double lo = 0, hi = 1 / R_;
        for (int i = 0; i < newtonSteps && f(hi) < 0; ++i) {
            ++iterations;
            lo = hi;
            hi *= 2;
        }
        long double g = (lo + hi) / 2;
        for (int i = 0; i < newtonSteps; ++i) {
            ++iterations;
            const long double value = f(g);
            (value < 0 ? lo : hi) = g;
            const long double slope = R_ * std::exp(R_ * g) - std::exp(g);
            long double next = g - value / slope;
            if (!(next > lo && next < hi)) next = (lo + hi) / 2;
            const bool done = std::fabs(next - g) <= 1e-18L * (1 + g);
            g = next;
            if (done) break;
        }
        return M_ * std::expm1(g) - w / R_;
    }

    // A double root (R = 1) makes F vanish everywhere; the trajectory itself, with
    // u e^u = w/M along it, gives z = -(M + w - M e^u).
    long double doubleRoot(long double w) const {
        const long double u = productLog(w / M_);
        return -(M_ + w - M_ * std::exp(u));
    }

    long double M_, R_, Tc_;
};

// A saddle, l1 < 0 < l2: the trajectory into the origin under +K comes in along the stable
// root's direction from far out. Along it, with m = e^(l2 t) running from 0 to 1 and
// r = |l1|/l2, M = K/a2:
//   y = -M l1 l2/(l2 - l1) (m^-r - m),   x = M (1 - (l2 m^-r - l1 m)/(l2 - l1)).
class SaddleCurve final : public OptimalCurve {
public:
    SaddleCurve(long double l1, long double l2, long double K)
        : OptimalCurve(CurveKind::Saddle, K), l1_(l1), l2_(l2) {
        M_ = std::fabs(K) / (l1 * l2);
        r_ = std::fabs(l1) / l2;
        unstable = true;
    }

    long double xc(long double y) {
        if (y == 0) return 0;
        // With g = -ln m >= 0: e^(r g) - e^(-g) = target, rising from 0 without bound.
        const long double target = -std::fabs(y) * (l2_ - l1_) / (-M_ * l1_ * l2_);
        const auto f = [&](long double g) { return std::exp(r_ * g) - std::exp(-g) - target; };
        long double lo = 0, hi = last_ > 0 ? 2 * last_ : 1;
        for (int i = 0; i < newtonSteps && f(hi) < 0; ++i) {
            ++iterations;
            lo = hi;
            hi *= 2;
        }
        long double g = (lo + hi) / 2;
        for (int i = 0; i < newtonSteps; ++i) {
            ++iterations;
            const long double value = f(g);
            (value < 0 ? lo : hi) = g;
            const long double slope = r_ * std::exp(r_ * g) + std::exp(-g);
            long double next = g - value / slope;
            if (!(next > lo && next < hi)) next = (lo + hi) / 2;
            const bool done = std::fabs(next - g) <= 1e-18L * (1 + g);
            g = next;
            if (done) break;
        }
        last_ = g;
        const long double m = std::exp(-g);
        const long double x = M_ * (1 - (l2_ * std::exp(r_ * g) - l1_ * m) / (l2_ - l1_));
        return y < 0 ? x : -x;
    }

    SwitchingSide sideForPositiveGain(long double x, long double y) override {
        const long double c = xc(y);
        return {x <= c ? 1 : -1, c - x};
    }

    bool followedAt(long double, long double) override { return true; }

    void draw(RunFrame& phase) override {
        phase.drawFrame();
        const FrameGeometry g = phase.geometry();
        std::vector<FramePixel> points;
        const long double step = (g.yMax - g.yMin) / 200;
        for (int i = 0; i <= 200; ++i) {
            const long double y = g.yMax - i * step;
            appendPixel(points, g, xc(y), y);
        }
        drawReflected(phase, points);
    }

private:
    long double l1_, l2_, M_, r_;
    long double last_ = 0;
};

// Both roots unstable: the curve is y of x inside the strip |x| <= M = K/a2 that the
// control can still bring back. With la <= lb, R = lb/la, along the trajectory into the
// origin s = e^(la t) runs from 1 to 0 and
//   |x| = M (1 - h(s)), h(s) = (R s - s^R)/(R - 1),   |y| = M la R (s - s^R)/(R - 1).
class UnstableRealCurve final : public OptimalCurve {
public:
    UnstableRealCurve(long double l1, long double l2, long double K)
        : OptimalCurve(CurveKind::UnstableReal, K) {
        const long double a2 = l1 * l2;
        M_ = std::fabs(K) / a2;
        E_ = -M_;
        exact_ = l1 != l2;
        if (l1 == l2) l1 *= 1.01L;
        la_ = std::min(l1, l2);
        R_ = std::max(l1, l2) / la_;
        if (R_ == 1) R_ = 1.1L;
        unstable = true;
    }

    // Inside the strip only.
    long double yc(long double x) {
        if (std::fabs(x) <= 1e-10L) return 0;
        const long double p = (M_ - std::fabs(x)) / M_;  // h(s)
        long double s = last_, lo = 0, hi = 1;
        for (int i = 0; i < unstableSteps; ++i) {
            ++iterations;
            const long double h = (R_ * s - std::pow(s, R_)) / (R_ - 1);
            (h < p ? lo : hi) = s;
            const long double slope = R_ * (1 - std::pow(s, R_ - 1)) / (R_ - 1);
            long double next = slope > 0 ? s - (h - p) / slope : (lo + hi) / 2;
            if (!(next > lo && next < hi)) next = (lo + hi) / 2;
            const bool done = std::fabs(next - s) <= 1e-18L;
            s = next;
            if (done) break;
        }
        last_ = s;
        const long double magnitude = M_ * la_ * R_ * (s - std::pow(s, R_)) / (R_ - 1);
        return x > 0 ? -magnitude : magnitude;
    }

    // Unless a root was moved to build it, the curve is the plant's trajectory into the
    // origin. The run's overdrive of 1.01 makes the control chatter along it, and where the
    // plant is fast the chattering drowns in rounding: the run follows the curve instead.
    bool followedAt(long double x, long double) override { return exact_ && std::fabs(x) <= M_; }

    SwitchingSide sideForPositiveGain(long double x, long double y) override {
        if (x > -E_) return {-1, -200, true};
        if (x < E_) return {1, 200, true};
        unstable = true;
        const long double c = yc(x);
        return {y <= c ? 1 : -1, c - y};
    }

    // One pixel column at a time across the strip; from then on the switchings are found
    // by bisection, as the curve ends at the strip's edges.
    void draw(RunFrame& phase) override {
        phase.drawFrame();
        const FrameGeometry g = phase.geometry();
        std::vector<FramePixel> points;
        const long double right = std::min<long double>(g.xMax, M_);
        for (long double px = 0; px / g.xScale <= right; ++px) {
            const long double x = px / g.xScale;
            appendPixel(points, g, x, yc(x));
        }
        drawReflected(phase, points);
        unstable = true;
        bisection = true;
    }

private:
    long double M_, E_, la_, R_;
    bool exact_ = true;
    long double last_ = 0.5L;
};

}  // namespace

std::unique_ptr<OptimalCurve> stableRealCurve(long double l1, long double l2, long double K) {
    return std::make_unique<StableRealCurve>(l1, l2, K);
}

std::unique_ptr<OptimalCurve> saddleCurve(long double l1, long double l2, long double K) {
    return std::make_unique<SaddleCurve>(l1, l2, K);
}

std::unique_ptr<OptimalCurve> unstableRealCurve(long double l1, long double l2, long double K) {
    return std::make_unique<UnstableRealCurve>(l1, l2, K);
}

}  // namespace phaseplane
