#pragma once
// The run last drawn on the screen, kept for what is shown of it afterwards: its switching
// table, the cycle it settled into beside the describing function's prediction, a hand-built
// line's score.

#include "phaseplane/sim/controller_type.h"
#include "phaseplane/sim/plant_model.h"
#include "phaseplane/sim/relay_characteristic.h"
#include "phaseplane/sim/run_end.h"
#include "phaseplane/sim/run_view.h"
#include "phaseplane/theory/run_record.h"

namespace phaseplane {

struct LastRun {
    ControllerType controller = ControllerType::Relay;
    PlantModel plant;
    RelayCharacteristic relay;   // a relay run's
    long double x0 = 0, y0 = 0;  // the start point, as corrected by the run
    FrameGeometry phase, time;
    RunRecord record;
    RunEnd end;
};

}  // namespace phaseplane
