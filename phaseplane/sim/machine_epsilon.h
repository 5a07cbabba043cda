#pragma once
// The unit roundoff of extended precision, found by halving: the first eps with 1 + eps = 1.

namespace phaseplane {

long double machineEpsilon();

}  // namespace phaseplane
