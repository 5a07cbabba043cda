#pragma once
// The two plot frames every run draws into, kept for the whole program: the phase plane
// (X, Y) over the upper two thirds of the screen and the time plot (t, X) below it.

#include "phaseplane/kit/plot_frame.h"

namespace phaseplane {

struct ProgramFrames {
    // x and y from -10 to 10; t from 0 to 100, X from -10 to 10.
    explicit ProgramFrames(platform::Pc& pc);

    PlotFrame phase;
    PlotFrame time;
};

}  // namespace phaseplane
