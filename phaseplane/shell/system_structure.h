#pragma once
// The structure of the system under investigation in the upper half of the screen: a relay
// card beside the plant card with its numbers, or the kind-7 loop with the plant inside.

#include "phaseplane/kit/plant_card.h"
#include "phaseplane/kit/relay_card.h"

namespace phaseplane {

// Relay kinds 1-6: the relay card on the left, the plant card (moved) on the right.
void drawRelayBesidePlant(platform::Pc& pc, RelayCard& relay, PlantCard& plant);

// The kind-7 loop across the upper half with the plant's formula in its last block.
void drawLoopWithPlant(platform::Pc& pc, PlantCard& plant);

// The time-optimal system: the loop with the computing device "ВУ" in the place of the
// lead block.
void drawOptimalLoopWithPlant(platform::Pc& pc, PlantCard& plant);

}  // namespace phaseplane
