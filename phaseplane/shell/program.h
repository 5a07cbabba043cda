#pragma once
// The phaseplane program: the titles, the structure picture, the first pass through the
// selections, then the main menu until the student ends the program.

#include "phaseplane/shell/session.h"
#include "platform/machine/pc.h"

namespace phaseplane {

int runPhaseplane(platform::Pc& pc);

// The first pass: plant, controller type (the plant again after Esc), relay for the relay
// system, investigation.
void firstRun(Session& session);

}  // namespace phaseplane
