#pragma once
// The graph files of an approximation: the computed curve and its errors at the sample times.

#include <vector>

#include "firno/ident/approximation_run.h"
#include "platform/text/whole_file.h"

namespace firno {

// Under the names the run's state records; none unless the run is done.
std::vector<platform::FileContent> resultGraphs(const ApproximationRun& run);

}  // namespace firno
