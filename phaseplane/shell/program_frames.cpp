/*
 * Lays out both frames from the screen height, so graphics must be running first: with maxY() =
 * 479 the phase plane ends at row 319 and the time plot takes rows 329 to 474.
 */
#include "phaseplane/shell/program_frames.h"

namespace phaseplane {

ProgramFrames::ProgramFrames(platform::Pc& pc)
    : phase(pc, 20, 10, 620, 2 * pc.graphics().maxY() / 3, -10, 10, -10, 10, "X", "Y"),
      time(pc, 20, 2 * pc.graphics().maxY() / 3 + 10, 620, pc.graphics().maxY() - 5, 0, 100, -10,
           10, "t", "X") {}

}  // namespace phaseplane
