#pragma once
// The relay system run: the plant driven by the relay element, drawn as the phase
// trajectory and the transient from a start point until the process time (the time frame's
// x maximum) ends, the trajectory reaches the origin, it runs away, or Esc is pressed. The
// plant's pure delay holds every switching back by tau before it reaches the plant.

#include "phaseplane/sim/free_motion.h"
#include "phaseplane/sim/plant_model.h"
#include "phaseplane/sim/relay_characteristic.h"
#include "phaseplane/sim/run_end.h"
#include "phaseplane/sim/run_view.h"

namespace phaseplane {

// The constant input of the closed form (classified for the plant) under the relay output u,
// as the run fits it: what reproduces a run's motion between its switchings.
long double relayInput(const FreeMotion& motion, const PlantModel& plant, int u);

// Clears the screen, draws both frames and the switching lines, then the run. Does not wait
// for a key at the end.
RunEnd runRelaySystem(const PlantModel& plant, const RelayCharacteristic& relay, long double x0,
                      long double y0, RunView& view, EscapeWatch& escape,
                      RunListener* listener = nullptr);

}  // namespace phaseplane
