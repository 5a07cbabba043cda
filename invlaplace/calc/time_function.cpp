/*
 * Builds each term as a product, t^power first, then the exponential, the cosine or sine, and the
 * coefficient, and adds the terms up. Both entry points share this path and differ in one flag.
 * With the cut-off on, rates beyond the limit skip std::exp; with it off, they reach it and a
 * fault is reported beside the value.
 */
#include "invlaplace/calc/time_function.h"

#include <cmath>

namespace invlaplace {
namespace {

constexpr long double rateCutOff = 100;
constexpr long double overflowStandIn = 1e20L;
// Below this |im| a term has no oscillating factor when evaluated.
constexpr long double oscillationThreshold = 0.00001L;

long double termValue(const TimeFunction& function, int i, long double t, bool cutOff) {
    long double v = 1;
    // Power 0 leaves v at 1 even for t = 0, so such a term starts from its coefficient.
    for (int k = 0; k < function.power[i]; ++k) v *= t;
    const long double rate = function.re[i] * t;
    if (!cutOff) {
        v *= std::exp(rate);
    } else if (rate < -rateCutOff) {
        v = 0;
    } else if (rate > rateCutOff) {
        // The oscillating factor and the coefficient still apply below, so the sign survives.
        v = overflowStandIn;
    } else {
        v *= std::exp(rate);
    }
    const long double im = function.im[i];
    if (im > oscillationThreshold) {
        v *= std::cos(im * t);
    } else if (im < -oscillationThreshold) {
        v *= std::sin(-im * t);
    }
    return v * function.coef[i];
}

long double sumOfTerms(const TimeFunction& function, int n, long double t, bool cutOff) {
    long double sum = 0;
    for (int i = 0; i < n; ++i) sum += termValue(function, i, t, cutOff);
    return sum;
}

}  // namespace

long double evaluateTimeFunction(const TimeFunction& function, int n, long double t) {
    return sumOfTerms(function, n, t, true);
}

CheckedValue evaluateTimeFunctionInFull(const TimeFunction& function, int n, long double t) {
    const FaultWatch watch;
    CheckedValue checked{sumOfTerms(function, n, t, false), FloatingPointFault::None};
    checked.fault = watch.fault();
    // An infinite or NaN coefficient can pass through arithmetic without raising a fault, so the
    // value is tested too.
    if (checked.fault == FloatingPointFault::None && !std::isfinite(checked.value)) {
        checked.fault = FloatingPointFault::InvalidOperation;
    }
    return checked;
}

}  // namespace invlaplace
