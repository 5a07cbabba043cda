/*
 * Scales the series to run from 0 to 1, then integrates its remaining distance to 1, each area
 * weighting the next. The rise is a divisor, so canStandardise must hold first.
 */
#include "firno/ident/areas.h"

#include <cmath>

namespace firno {

bool canStandardise(const LabState& state) {
    const int n = state.ordinateCount;
    return n >= 2 && state.ordinates[n - 1] != state.ordinates[0];
}

bool riseIsLargeEnough(const LabState& state) {
    const int n = state.ordinateCount;
    const double first = state.ordinates[0];
    const double rise = std::abs(state.ordinates[n - 1] - first);
    for (int i = 0; i < n; ++i) {
        // The negated <= makes a NaN fail too.
        if (!(std::abs(state.ordinates[i] - first) <= largestStandardOrdinate * rise)) return false;
    }
    return true;
}

void computeAreas(LabState& state) {
    const int n = state.ordinateCount;
    const double first = state.ordinates[0];
    const double rise = state.ordinates[n - 1] - first;
    for (int i = 0; i < n; ++i) state.standardOrdinates[i] = (state.ordinates[i] - first) / rise;

    const double dt = state.sampleInterval;
    ModelParameters& m = state.model;
    double sum1 = 0;
    for (int i = 0; i < n; ++i) sum1 += 1 - state.standardOrdinates[i];
    // Trapezoid rule: end terms count half, and here the first is 1 and the last 0. Ordinates 0,
    // 1, 2 with dt = 1 give sum1 = 1.5 and S1 = 1.
    m.S1 = dt * (sum1 - 0.5);
    double sum2 = 0;
    for (int i = 0; i < n; ++i) sum2 += (1 - state.standardOrdinates[i]) * (m.S1 - i * dt);
    // At i = 0 the term is S1, so half of S1 comes off.
    m.S2 = dt * (sum2 - 0.5 * m.S1);
    double sum3 = 0;
    for (int i = 0; i < n; ++i) {
        const double t = i * dt;
        const double halfSquare = static_cast<double>(i * i) * dt * dt / 2;
        sum3 += (1 - state.standardOrdinates[i]) * (m.S2 - m.S1 * t + halfSquare);
    }
    m.S3 = dt * (sum3 - 0.5 * m.S2);
}

}  // namespace firno
