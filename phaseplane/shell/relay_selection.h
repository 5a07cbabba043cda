#pragma once
// The relay selection: seven relay cards, six in two rows of three and the kind-7 card across
// the screen below them, one highlighted; the chosen card is shown large with its threshold
// fields.

#include "phaseplane/kit/relay_card.h"

#include <memory>
#include <vector>

namespace phaseplane {

// The card positions 1..7 carry these kinds.
inline constexpr RelayKind relayKindAt[7] = {
    RelayKind::Ideal,    RelayKind::Hysteresis,         RelayKind::DeadZoneHysteresis,
    RelayKind::DeadZone, RelayKind::NegativeHysteresis, RelayKind::DeadZoneNegativeHysteresis,
    RelayKind::Lead};

// The seven cards in their places (the last ending 10 pixels above the status line's top),
// the first highlighted; drawn by the caller.
std::vector<std::unique_ptr<RelayCard>> makeRelayCards(platform::Pc& pc, int statusTop);

}  // namespace phaseplane
