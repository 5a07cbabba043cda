#pragma once
// The opening picture: the title of the lab and the structure of the system under study — a
// summing point, a relay and the plant K*e^(-tau*p)/(A*p^2 + B*p + C) in a loop — on the
// 640x350 screen. One key closes it.

#include "platform/machine/pc.h"

namespace phaseplane {

void showStructure(platform::Pc& pc);

}  // namespace phaseplane
