#pragma once
// The relay selection: seven relay cards, six in two rows of three and the kind-7 card across
// the screen below them, one highlighted; the chosen card is shown large with its threshold
// fields.

#include "phaseplane/kit/relay_card.h"
#include "phaseplane/sim/relay_characteristic.h"

#include <memory>
#include <optional>
#include <vector>

namespace phaseplane {

// The card positions 1..7 carry these kinds.
inline constexpr RelayKind relayKindAt[relayKindCount] = {
    RelayKind::Ideal,    RelayKind::Hysteresis,         RelayKind::DeadZoneHysteresis,
    RelayKind::DeadZone, RelayKind::NegativeHysteresis, RelayKind::DeadZoneNegativeHysteresis,
    RelayKind::Lead};

// The seven cards in their places (the last ending 10 pixels above the status line's top),
// the first highlighted; drawn by the caller.
std::vector<std::unique_ptr<RelayCard>> makeRelayCards(platform::Pc& pc, int statusTop);

// The relay the student chose: its card (drawn again on the investigation screen) and its
// kind and thresholds.
struct ChosenRelay {
    std::unique_ptr<RelayCard> card;
    RelayCharacteristic relay;
};

// The selection screen; none after Esc (the caller keeps its relay).
std::optional<ChosenRelay> selectRelay(platform::Pc& pc);

}  // namespace phaseplane
