#pragma once
// A run of the investigated system drawn live into the program's two frames, from the start
// point; the screen then waits for a key, and a click in the phase frame meanwhile starts
// another run from the clicked point on the same picture.

#include "phaseplane/shell/session.h"

namespace phaseplane {

// The start point may come back corrected (a time-optimal run moves a point outside the
// plot ranges inside), or as the last clicked point.
void runOnScreen(Session& session, double& x0, double& y0);

}  // namespace phaseplane
