#pragma once
// The phaseplane program: the titles, the structure picture, the first pass through the
// selections, then the main menu until the student ends the program.

#include "platform/host/pc.h"

namespace phaseplane {

int runPhaseplane(platform::Pc& pc);

}  // namespace phaseplane
