#pragma once
// The header of the approximation's protocol section: the method and the four files it names.

#include <ostream>

#include "firno/lab/lab_state.h"

namespace firno {

// `state` names the data file and the three graph files of the run.
void writeApproximationHeader(std::ostream& out, const LabState& state);

}  // namespace firno
