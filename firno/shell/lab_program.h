#pragma once
// The interactive lab program: the show.bat step, then the text interface with its menu bar,
// status line and command dispatch, started anew around each single-graph view.

#include "platform/machine/pc.h"

namespace firno {

// Runs until the student leaves the program; the exit status.
int runLabProgram(platform::Pc& pc);

}  // namespace firno
