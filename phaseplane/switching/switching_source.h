#pragma once
// Where a time-optimal run takes its switching function from: the plant's optimal curve, or
// the line built by hand.

#include "phaseplane/sim/switching_function.h"
#include "phaseplane/switching/hand_line.h"

namespace phaseplane {

SwitchingSource optimalCurveSwitching();
// The line must have a point; it is copied.
SwitchingSource handLineSwitching(const HandLine& line);

}  // namespace phaseplane
