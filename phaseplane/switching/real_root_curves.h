#pragma once
// The switching curves of plants with two real non-zero roots: both stable (S0), a saddle
// (S), both unstable (U). Each is the trajectory into the origin under +K on one side of
// the origin and its reflection on the other.

#include "phaseplane/switching/optimal_curve.h"

#include <memory>

namespace phaseplane {

// The roots l1 <= l2 of p^2 + a1 p + a2 (a2 != 0) and the gain (not 0).
std::unique_ptr<OptimalCurve> stableRealCurve(long double l1, long double l2, long double K);
std::unique_ptr<OptimalCurve> saddleCurve(long double l1, long double l2, long double K);
std::unique_ptr<OptimalCurve> unstableRealCurve(long double l1, long double l2, long double K);

}  // namespace phaseplane
