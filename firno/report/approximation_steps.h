#pragma once
// The approximation's protocol section after its header (approximation_header.h): the
// standardised ordinates, the areas, the model's parameters, its ordinates and errors and, where
// the kind has one, the delay search.

#include <ostream>

#include "firno/ident/approximation_run.h"

namespace firno {

// Of a done run, the whole with its closing line; of an inadmissible model, sections 1 and 2;
// of a refused series, nothing.
void writeApproximationSteps(std::ostream& out, const ApproximationRun& run);

}  // namespace firno
