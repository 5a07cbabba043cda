#pragma once
// What the program keeps from screen to screen: the two plot frames, the chosen plant and
// relay, the controller type, the hand-built switching line and the last run.

#include "phaseplane/kit/plant_card.h"
#include "phaseplane/shell/last_run.h"
#include "phaseplane/shell/program_frames.h"
#include "phaseplane/shell/relay_selection.h"
#include "phaseplane/sim/controller_type.h"
#include "phaseplane/switching/hand_line.h"

#include <memory>
#include <optional>

namespace phaseplane {

struct Session {
    // The frames are made for the screen of the mode in use.
    explicit Session(platform::Pc& pc) : pc(pc), frames(pc) {}

    platform::Pc& pc;
    ProgramFrames frames;
    std::unique_ptr<PlantCard> plant;  // none until a plant is chosen
    std::optional<ChosenRelay> relay;  // none until a relay is chosen
    ControllerType controller = ControllerType::Relay;
    HandLine handLine;               // no point until one is built or loaded
    std::optional<LastRun> lastRun;  // none until a run has been drawn
};

}  // namespace phaseplane
