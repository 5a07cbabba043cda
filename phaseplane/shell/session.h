#pragma once
// What the program keeps from screen to screen: the two plot frames, the chosen plant and
// relay, the controller type and the hand-built switching line.

#include "phaseplane/kit/plant_card.h"
#include "phaseplane/kit/relay_card.h"
#include "phaseplane/shell/program_frames.h"
#include "phaseplane/sim/controller_type.h"
#include "phaseplane/sim/relay_characteristic.h"
#include "phaseplane/switching/hand_line.h"

#include <memory>
#include <optional>

namespace phaseplane {

// The relay the student chose: its card (drawn again on the investigation screen) and its
// kind and thresholds.
struct ChosenRelay {
    std::unique_ptr<RelayCard> card;
    RelayCharacteristic relay;
};

struct Session {
    // The frames are made for the screen of the mode in use.
    explicit Session(platform::Pc& pc) : pc(pc), frames(pc) {}

    platform::Pc& pc;
    ProgramFrames frames;
    std::unique_ptr<PlantCard> plant;  // none until a plant is chosen
    std::optional<ChosenRelay> relay;  // none until a relay is chosen
    ControllerType controller = ControllerType::Relay;
    HandLine handLine;  // no point until one is built or loaded
};

}  // namespace phaseplane
