#pragma once
// The switching lines of a relay element, drawn into the phase frame.

#include "phaseplane/sim/relay_characteristic.h"
#include "phaseplane/sim/run_view.h"

namespace phaseplane {

// In colour 4, thickness 1; dashed for the negative hysteresis kinds.
void drawRelayLines(RunFrame& phase, const RelayCharacteristic& relay);

}  // namespace phaseplane
