/*
 * Sets the order of the whole program, with one Session carrying the choices from the first pass
 * into the main menu. The graphics are started twice: in a fixed 640x350 mode for the structure
 * picture, then in the detected mode for the rest.
 */
#include "phaseplane/shell/program.h"

#include "phaseplane/shell/controller_menu.h"
#include "phaseplane/shell/investigation.h"
#include "phaseplane/shell/main_menu.h"
#include "phaseplane/shell/plant_selection.h"
#include "phaseplane/shell/relay_selection.h"
#include "phaseplane/shell/structure_picture.h"
#include "phaseplane/shell/title_screen.h"

namespace phaseplane {

void firstRun(Session& session) {
    do {
        // Leaving the plant selection with Esc keeps the plant already in the session, and the
        // controller menu still follows.
        if (auto plant = selectPlant(session.pc)) session.plant = std::move(plant);
    } while (chooseControllerType(session) == platform::keys::Esc);
    if (session.controller == ControllerType::Relay) {
        if (auto relay = selectRelay(session.pc)) session.relay = std::move(relay);
    }
    investigate(session);
}

int runPhaseplane(platform::Pc& pc) {
    showTitles(pc.console(), pc.keyboard());
    platform::Graphics& g = pc.graphics();
    g.start(platform::VideoMode::Graphics640x350x16);
    showStructure(pc);
    g.start(platform::Graphics::detectMode());
    Session session(pc);
    firstRun(session);
    runMainMenu(session);
    return 0;
}

}  // namespace phaseplane
