#pragma once
// The controller-type menu ("задание типа регулятора"): the relay system, or the time-optimal
// system, whose switching line the line-source menu then asks for.

#include "phaseplane/shell/session.h"

namespace phaseplane {

// Sets the session's controller type and returns the key that ended the menu: Esc (27),
// which leaves the type as it was, or Enter (13).
int chooseControllerType(Session& session);

}  // namespace phaseplane
