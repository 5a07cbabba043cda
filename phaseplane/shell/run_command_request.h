#pragma once
// The description of a run given to the batch mode: "KEY=VALUE ..." with the keys plant, T1,
// T2, tau, K, control, relay, a, b, line, x0, y0, T, X, Y and describing (0 or 1, relay kinds
// 1..6 only). Values are checked against the
// ranges the screens' fields accept; missing ones take the investigation screen's defaults.

#include "phaseplane/sim/controller_type.h"
#include "phaseplane/sim/plant_model.h"
#include "phaseplane/sim/relay_characteristic.h"
#include "phaseplane/switching/hand_line.h"
#include "platform/text/outcome.h"

#include <string_view>

namespace phaseplane {

struct RunRequest {
    PlantModel plant;
    ControllerType control = ControllerType::Relay;
    RelayCharacteristic relay;
    HandLine line;
    double x0 = 1, y0 = 1;    // start point
    double T = 100;           // process time
    double X = 10, Y = 10;    // ranges of the phase plane: |x| < X, |y| < Y
    bool describing = false;  // also the cycles the describing function predicts
};

// The request, or the reason (CP866) it is refused.
platform::Result<RunRequest> readRunRequest(std::string_view description);

}  // namespace phaseplane
