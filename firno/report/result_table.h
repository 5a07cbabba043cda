#pragma once
// The protocol's table of a model's fit: the error statistics, then the computed ordinates and
// the errors at each sample time.

#include <ostream>

#include "firno/ident/approximation_run.h"

namespace firno {

void writeResultTable(std::ostream& out, const ModelFit& fit, int ordinateCount,
                      double sampleInterval);

}  // namespace firno
