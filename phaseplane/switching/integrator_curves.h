#pragma once
// The switching curves of plants with a root at zero: the double integrator (D), the
// integrator with a stable lag (I) and with an unstable lag (N). Each is x as a function of
// y, the trajectory into the origin under +K below the x axis and its reflection above.

#include "phaseplane/switching/optimal_curve.h"

#include <memory>

namespace phaseplane {

// K: the gain (not 0); a1 of the plant, non-zero for I and N.
std::unique_ptr<OptimalCurve> doubleIntegratorCurve(long double K);
std::unique_ptr<OptimalCurve> lagIntegratorCurve(long double a1, long double K);
std::unique_ptr<OptimalCurve> unstableLagCurve(long double a1, long double K);

}  // namespace phaseplane
