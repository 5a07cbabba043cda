/*
 * Tests the numbers of the state for infinity and NaN in two stages: areasAreFinite covers the
 * input of a model, modelIsFinite the solved model with its response and statistics.
 */
#include "firno/ident/finite_results.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace firno {
namespace {

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Looks at the first n elements only; what lies behind them is not part of the series.
bool finite(const Ordinates& values, int n) {
    return std::all_of(values.begin(), values.begin() + n,
                       [](double v) { return std::isfinite(v); });
}

}  // namespace

bool areasAreFinite(const LabState& state) {
    const ModelParameters& m = state.model;
    return finite({m.S1, m.S2, m.S3}) && finite(state.standardOrdinates, state.ordinateCount);
}

// The parameters are tested whatever the order, so those the order does not use must be finite
// too.
bool modelIsFinite(const LabState& state, int order) {
    const ModelParameters& m = state.model;
    const ErrorStatistics& e = state.errors;
    const int n = state.ordinateCount;
    // A finite root can still have an infinite time constant: root 0 gives -1/0.
    const bool realThirdOrder = order == 3 && m.OM == 0;
    return finite({m.tau, m.rootA, m.rootB, m.rootC, m.OM, m.DK2, m.P, m.Q, m.DK3, m.R, m.U, m.V,
                   m.phi}) &&
           (!realThirdOrder || finite({-1 / m.rootA, -1 / m.rootB, -1 / m.rootC})) &&
           finite({e.meanError, e.errorDeviation, e.maxAbsError, e.bestMaxError}) &&
           finite(state.computedOrdinates, n) && finite(state.approximationErrors, n);
}

}  // namespace firno
