#include "invlaplace/plot/nice_axis.h"

#include <cmath>
#include <utility>

namespace invlaplace {
namespace {

constexpr double epsilon = 0.000001;
constexpr double narrowestRange = 0.05;
constexpr double noStep = 10000;  // stands for a step that cannot be used

double truncateToHundredths(double value, double nudge) {
    return std::trunc(100 * value + nudge) / 100;
}

// A step of two decimals no smaller than a fifth of the range.
double stepCovering(double lo, double hi) {
    double fifth = (hi - lo) / 5;
    double step = truncateToHundredths(fifth, epsilon);
    if (fifth - epsilon > step) step += 0.01;
    return step;
}

// Ticks k..k+5 with k <= 0, so that tick -k lies on zero.
AxisScale acrossZero(double lo, double hi) {
    double k = std::trunc(5 * lo / (hi - lo) - epsilon);
    double stepBelow = k != 0 ? lo / k : noStep;
    double stepAbove = k != -4 ? hi / (k + 4) : noStep;
    double step = stepBelow;
    if (stepBelow - epsilon > stepAbove) {
        k -= 1;
        step = stepAbove;
    }
    step = truncateToHundredths(step, epsilon);
    if (k * step - epsilon > lo || (k + 5) * step + epsilon < hi) step += 0.01;
    return {k * step, step, 2};
}

}  // namespace

AxisScale niceAxis(double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    if (lo + narrowestRange > hi) hi = lo + narrowestRange;
    AxisScale axis;
    if (lo < 0 && hi > 0) {
        axis = acrossZero(lo, hi);
    } else if (lo >= 0) {
        axis.start = truncateToHundredths(lo, epsilon);
        axis.step = stepCovering(lo, hi);
    } else {
        axis.step = stepCovering(lo, hi);
        axis.start = truncateToHundredths(hi, -epsilon) - 5 * axis.step;
    }
    axis.decimals = std::fabs(axis.start) < 99 && axis.step < 0.0999 ? 3 : 2;
    return axis;
}

}  // namespace invlaplace
