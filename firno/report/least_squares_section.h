#pragma once
// The protocol section of the least-squares refinement of an approximation.

#include <ostream>

#include "firno/ident/least_squares.h"

namespace firno {

// Both parameter sets, both error tables and their difference, with its closing line. A refused
// or non-converging fit says so instead.
void writeLeastSquaresSection(std::ostream& protocol, const LabState& approximated, ModelKind kind,
                              const LeastSquaresFit& fit);

}  // namespace firno
