#pragma once
// The investigation screen: the structure of the system above, the process time, the plot
// ranges, the start point and the gain below, and "Построить график", which starts a run.

#include "phaseplane/kit/pixel_rect.h"
#include "platform/graphics/graphics.h"

namespace phaseplane {

// Item i (0-based) of the screen: stacked from maxY/2 + 10, maxY/20 high, 4 pixels apart.
PixelRect investigationItemRect(const platform::Graphics& g, int i);

}  // namespace phaseplane
