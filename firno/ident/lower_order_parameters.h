#pragma once
// Roots of the characteristic equation for the models of the first and second order.

#include "firno/lab/lab_state.h"

namespace firno {

// rootA = S1, the time constant of the first-order model.
void solveFirstOrder(ModelParameters& m);
// S2·p² + S1·p + 1 = 0 (needs S2 > 0): real roots rootA, rootB (OM = 0; a double root when
// DK2 = 0) or rootA ± j·OM.
void solveSecondOrder(ModelParameters& m);

}  // namespace firno
