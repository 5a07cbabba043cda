/*
 * Empty bodies let a listener override just the events it needs.
 */
#include "phaseplane/sim/run_end.h"

namespace phaseplane {

void RunListener::evaluated(long double, long double, long double) {}

void RunListener::switched(long double, long double, long double, int) {}

}  // namespace phaseplane
