#pragma once
// The relay element of a relay system: one of seven static characteristics with its
// thresholds. The selection screen fills it, its card draws it, the relay run reads it.

#include <cstdint>

namespace phaseplane {

// Numbered by kind (the order of the characteristics), not by card position.
enum class RelayKind : std::uint8_t {
    Ideal = 1,                       // -1 for x > 0, +1 for x <= 0
    DeadZone = 2,                    // 0 for |x| <= a
    Hysteresis = 3,                  // loop of width 2a
    NegativeHysteresis = 4,          // loop of width 2a run the other way
    DeadZoneHysteresis = 5,          // on at |x| = b outwards, off at |x| = a inwards
    DeadZoneNegativeHysteresis = 6,  // on at |x| = a outwards, off at |x| = b inwards
    Lead = 7,                        // ideal relay on x + T*y
};

inline constexpr int relayKindCount = 7;

// How many thresholds the kind asks: none, a (T for kind 7), or a and b.
int thresholdCount(RelayKind kind);

struct RelayCharacteristic {
    RelayKind kind = RelayKind::Ideal;
    double a = 0;  // threshold a; the time constant T of kind 7
    double b = 0;  // threshold b of kinds 5 and 6, b >= a
};

}  // namespace phaseplane
