#pragma once
// The line-source menu ("задание линии переключения") of the time-optimal system: the optimal
// curve, a line loaded from line.dat, or a line built by hand.

#include "phaseplane/shell/session.h"

namespace phaseplane {

// Sets the controller type (2 for the optimal curve, 3 for a hand-built or loaded line) and
// returns the key that ended the menu: Esc (27) or Enter (13).
int chooseLineSource(Session& session);

}  // namespace phaseplane
