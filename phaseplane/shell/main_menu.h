#pragma once
// The main menu ("главное меню"): the plant, the controller type and the investigation of the
// system, chosen again and again until the program ends.

#include "phaseplane/shell/session.h"

namespace phaseplane {

// Returns when the student leaves with Esc (the program then ends); Alt-X and F10 end the
// program from here too.
void runMainMenu(Session& session);

}  // namespace phaseplane
