#pragma once
// The time-optimal (or quasi-optimal) system run: the plant driven by +-K, the sign chosen
// by a switching line, drawn as the phase trajectory and the transient. Between switchings
// the motion is the closed form; the run searches ahead for the next change of side,
// draws up to it, and, when switchings crowd together, follows the line in a sliding phase.
// The plant's pure delay turns the switchings into a queue of commands that reach the plant
// tau later.

#include "phaseplane/sim/plant_model.h"
#include "phaseplane/sim/run_end.h"
#include "phaseplane/sim/run_view.h"
#include "phaseplane/sim/switching_function.h"

namespace phaseplane {

// Fills the screen blue, draws the time frame, the switching line into the phase frame
// (with that frame), then the run. A start point outside the phase frame's ranges is moved
// inside (x0 = xMax/1.6, y0 = yMax/1.2) and written back. Does not wait for a key.
RunEnd runOptimalSystem(const PlantModel& plant, const SwitchingSource& source, long double& x0,
                        long double& y0, RunView& view, EscapeWatch& escape,
                        RunListener* listener = nullptr);

}  // namespace phaseplane
