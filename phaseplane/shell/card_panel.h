#pragma once
// The panel on which a chosen card is shown large, with its parameter fields below it: a
// window behind the card, the card moved onto the panel, and the places of the fields.

#include "phaseplane/kit/pixel_rect.h"
#include "phaseplane/kit/window.h"

namespace phaseplane {

// The window behind, reaching 10 pixels below the last of `fields` fields, then the card
// moved to (50, maxY/6)-(maxX-50, maxY/2); the card itself is drawn by the caller.
void placeOnPanel(platform::Pc& pc, Window& card, int fields);

// Field i (0-based) of the panel: one below the other from maxY/2 down, maxY/16 high.
PixelRect panelFieldRect(const platform::Graphics& g, int i);

}  // namespace phaseplane
