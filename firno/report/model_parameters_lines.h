#pragma once
// Section 3 of the approximation: the model's coefficients, its delay and the solution of its
// characteristic equation.

#include <ostream>

#include "firno/ident/third_order_parameters.h"
#include "firno/lab/lab_state.h"

namespace firno {

// `cubic` is the solution that gave the roots of the third order (unused below it).
void writeModelParameters(std::ostream& out, const ModelParameters& m, int order, CubicCase cubic);

}  // namespace firno
