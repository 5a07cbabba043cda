/*
 * Solves the plant's motion under a constant input with one closed formula for each root case.
 * classify must come first, since it picks the case that fit and evaluate branch on; fit then
 * turns a start point into constants. evaluate leaves those constants alone, so times may be asked
 * for in any order, but x and y change only when it runs.
 */
#include "phaseplane/sim/free_motion.h"

#include <cmath>
#include <numbers>

namespace phaseplane {
namespace {

// c e^(l t). Where e^(l t) alone overflows, the product may still be small (a mode the fit
// left at rounding size on an unstable root): then it is e^(l t + ln|c|).
long double grown(long double c, long double lt) {
    // Without this, an overflowing exponential times zero would give NaN.
    if (c == 0) return 0;
    const long double e = std::exp(lt);
    if (std::isfinite(e)) return c * e;
    return std::copysign(std::exp(lt + std::log(std::fabs(c))), c);
}

}  // namespace

void FreeMotion::classify(long double A, long double B, long double C) {
    a1_ = B / A;
    a2_ = C / A;
    const long double D = a1_ * a1_ - 4 * a2_;
    // Tested before D, which is a1 squared and positive here: the formulas for distinct roots
    // divide by a2.
    if (a2_ == 0 && a1_ != 0) {
        case_ = RootCase::ZeroAndReal;
    } else if (D < 0) {
        case_ = RootCase::Complex;
    } else if (D > 0) {
        case_ = RootCase::DistinctReal;
    } else {
        case_ = a1_ == 0 && a2_ == 0 ? RootCase::DoubleAtZero : RootCase::DoubleReal;
    }
    d_ = std::sqrt(std::fabs(D));
    sigma_ = case_ == RootCase::ZeroAndReal && a1_ < 0 ? -1 : 1;
    // With A = 2 and B = -4, a1 is -2, sigma -1 and the scale 1/4; their product is 1/2, which is
    // 1/A as in the other cases.
    scale_ = case_ == RootCase::ZeroAndReal ? 1 / std::fabs(B) : 1 / A;
}

long double FreeMotion::acceleration(long double px, long double py, long double u) const {
    if (case_ == RootCase::ZeroAndReal) return a1_ * (u - py);
    return u - a1_ * py - a2_ * px;
}

void FreeMotion::fit(long double x0, long double y0, long double u) {
    u_ = u;
    x0_ = x0;
    y0_ = y0;
    switch (case_) {
        case RootCase::ZeroAndReal:
            l1_ = 1 / a1_;  // the time constant T
            c1_ = y0 - u;
            c2_ = x0 + l1_ * c1_;
            break;
        case RootCase::DistinctReal:
            xs_ = u / a2_;
            l1_ = (-a1_ + d_) / 2;
            l2_ = (-a1_ - d_) / 2;
            // Solves c1 + c2 = x0 - xs and l1*c1 + l2*c2 = y0; the divisor is -d, nonzero because
            // D > 0. For a1 = 3, a2 = 2, x0 = 1, y0 = 0, u = 0 the roots are -1 and -2, giving c2
            // = -1 and c1 = 2.
            c2_ = (y0 - (x0 - xs_) * l1_) / (l2_ - l1_);
            c1_ = x0 - c2_ - xs_;
            break;
        case RootCase::Complex: {
            xs_ = u / a2_;
            const long double P = a2_ * x0 - u;
            if (P != 0) {
                // The arctangent stays within a quarter turn, where the cosine is positive, so r
                // takes the sign of P and covers starts on either side of the equilibrium.
                phi_ = -std::atan((a1_ * P + 2 * a2_ * y0) / (P * d_));
                r_ = P / (a2_ * std::cos(phi_));
            } else {
                // On the equilibrium abscissa: the limit of the phase, a quarter turn.
                phi_ = y0 > 0 ? -std::numbers::pi_v<long double> / 2
                              : (y0 < 0 ? std::numbers::pi_v<long double> / 2 : 0);
                r_ = 2 * std::fabs(y0) / d_;
            }
            break;
        }
        case RootCase::DoubleAtZero: break;
        case RootCase::DoubleReal:
            xs_ = u / a2_;
            c1_ = x0 - xs_;
            l1_ = -a1_ / 2;
            c2_ = y0 - l1_ * c1_;
            break;
    }
}

void FreeMotion::evaluate(long double t) {
    switch (case_) {
        case RootCase::ZeroAndReal: {
            const long double e = grown(c1_, -t / l1_);
            x = u_ * t + c2_ - l1_ * e;
            y = u_ + e;
            break;
        }
        case RootCase::DistinctReal: {
            const long double e1 = grown(c1_, l1_ * t), e2 = grown(c2_, l2_ * t);
            x = e1 + e2 + xs_;
            y = l1_ * e1 + l2_ * e2;
            break;
        }
        case RootCase::Complex: {
            const long double g = grown(r_, -a1_ / 2 * t), w = d_ / 2 * t + phi_;
            const long double c = std::cos(w), s = std::sin(w);
            x = g * c + xs_;
            y = -g * (a1_ * c + d_ * s) / 2;
            break;
        }
        case RootCase::DoubleAtZero:
            x = x0_ + y0_ * t + u_ * t * t / 2;
            y = y0_ + u_ * t;
            break;
        case RootCase::DoubleReal: {
            const long double a = c1_ + c2_ * t;
            x = grown(a, l1_ * t) + xs_;
            // The product rule on (c1 + c2 t) e^(l1 t), with each term grown separately so that a
            // small factor can still offset an overflowing exponential.
            y = grown(c2_, l1_ * t) + grown(l1_ * a, l1_ * t);
            break;
        }
    }
}

}  // namespace phaseplane
