#include "phaseplane/sim/run_end.h"

namespace phaseplane {

void RunListener::evaluated(long double, long double, long double) {}

void RunListener::switched(long double, long double, long double, int) {}

void RunListener::switching(const SwitchEvent& e) { switched(e.t, e.x, e.y, e.after); }

void RunListener::sliding(bool, long double, long double, long double) {}

}  // namespace phaseplane
