#pragma once
// F1 on any screen: the graphics picture is put aside, MAIN.HLP is shown in the text viewer,
// and the picture comes back as it was.

#include "platform/machine/pc.h"

namespace phaseplane {

void showHelp(platform::Pc& pc);

}  // namespace phaseplane
