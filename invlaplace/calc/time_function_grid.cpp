#include "invlaplace/calc/time_function_grid.h"

#include <cmath>

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;

constexpr int anchorEvery = 64;
constexpr long double rateCutOff = 100;
constexpr long double overflowStandIn = 1e20L;
// Below this |im| a term has no oscillating factor when evaluated.
constexpr long double oscillationThreshold = 0.00001L;

// The exponent rate of term j as the evaluation sees it: an imaginary part within the
// threshold is no oscillation.
Complex rateOf(const TimeFunction& function, int j) {
    const long double im = std::fabs(function.im[j]) > oscillationThreshold ? function.im[j] : 0;
    return {function.re[j], std::fabs(im)};
}

// e^(p·t), p = re + i·ω with ω >= 0: its real part carries the cosine, its imaginary part the sine.
Complex exponential(Complex p, long double t) {
    return std::exp(p.real() * t) * Complex(std::cos(p.imag() * t), std::sin(p.imag() * t));
}

}  // namespace

TimeFunctionGrid::TimeFunctionGrid(const TimeFunction& function, int n, long double start,
                                   long double step)
    : function_(function), n_(n), start_(start), step_(step) {
    for (int j = 0; j < n_; ++j) rotation_[j] = exponential(rateOf(function_, j), step_);
}

void TimeFunctionGrid::anchor() {
    const long double t = start_ + index_ * step_;
    for (int j = 0; j < n_; ++j) {
        // A term cut off at this time is not needed from its rotation.
        const long double rate = function_.re[j] * t;
        current_[j] =
            std::fabs(rate) > rateCutOff ? Complex{} : exponential(rateOf(function_, j), t);
    }
}

long double TimeFunctionGrid::sum() {
    const long double t = start_ + index_ * step_;
    long double total = 0;
    for (int j = 0; j < n_; ++j) {
        long double v = 1;
        for (int k = 0; k < function_.power[j]; ++k) v *= t;
        const long double rate = function_.re[j] * t;
        const Complex oscillation = rateOf(function_, j);
        long double factor = 0;
        if (rate < -rateCutOff) {
            factor = 0;
        } else if (rate > rateCutOff) {
            // As evaluateTimeFunction: the stand-in replaces t^power·e^(re·t).
            v = overflowStandIn;
            factor = oscillation.imag() == 0 ? 1
                     : function_.im[j] > 0   ? std::cos(oscillation.imag() * t)
                                             : std::sin(oscillation.imag() * t);
        } else {
            const Complex e = current_[j];
            factor = oscillation.imag() == 0 || function_.im[j] > 0 ? e.real() : e.imag();
        }
        terms_[j] = v * factor * function_.coef[j];
        total += terms_[j];
    }
    return total;
}

// Nothing here divides, so a fault shows in the value itself: an overflow as an infinity, an
// invalid operation as a NaN. (Watching the flags would cost more than the point.)
CheckedValue TimeFunctionGrid::next() {
    if (index_ % anchorEvery == 0) anchor();
    CheckedValue checked{sum(), FloatingPointFault::None};
    ++index_;
    for (int j = 0; j < n_; ++j) current_[j] *= rotation_[j];
    if (std::isinf(checked.value)) checked.fault = FloatingPointFault::Overflow;
    if (std::isnan(checked.value)) checked.fault = FloatingPointFault::InvalidOperation;
    return checked;
}

}  // namespace invlaplace
