#include "phaseplane/sim/run_end.h"

namespace phaseplane {

void RunListener::evaluated(long double, long double, long double) {}

void RunListener::happened(const RunEvent&) {}

}  // namespace phaseplane
