#pragma once
// The time-optimal switching curve of a plant, chosen by its root case.

#include "phaseplane/switching/optimal_curve.h"

#include <memory>

namespace phaseplane {

// a1, a2: the normalised coefficients; K: the gain (not 0). The curve's unstable and
// bisection flags are set as its kind needs them.
std::unique_ptr<OptimalCurve> setUpCurve(long double a1, long double a2, long double K);

}  // namespace phaseplane
