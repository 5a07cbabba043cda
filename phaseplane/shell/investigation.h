#pragma once
// The investigation screen: the structure of the system above; the process time, the plot
// ranges, the start point and the gain below; and "Построить график", which starts a run.

#include "phaseplane/kit/pixel_rect.h"
#include "phaseplane/shell/session.h"

namespace phaseplane {

// Item i (0-based) of the screen: stacked from maxY/2 + 10, maxY/20 high, 4 pixels apart.
PixelRect investigationItemRect(const platform::Graphics& g, int i);

// Returns at once without a plant, without a relay for the relay system, or without a
// hand-built line for controller type 3; otherwise when the student leaves with Esc.
void investigate(Session& session);

}  // namespace phaseplane
