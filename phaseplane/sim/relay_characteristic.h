#pragma once
// The relay element of a relay system: one of seven static characteristics with its
// thresholds. The selection screen fills it, its card draws it, the relay run reads it.

#include <array>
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

// What sets the kinds apart besides their switching rules (relay_rules), lines (relay_lines),
// describing function (theory) and card (kit): a new kind is one row plus those.
struct RelayKindRow {
    RelayKind kind;
    int thresholds;     // none, a (T on the lead line), or a and b
    bool onLeadLine;    // switches on x + T*y, its a being the time constant T
    bool reversedLoop;  // its loop runs the other way: the relay lines are dashed
};

// In the order of the kinds' numbers.
inline constexpr std::array<RelayKindRow, 7> relayKinds = {{
    {RelayKind::Ideal, 0, false, false},
    {RelayKind::DeadZone, 1, false, false},
    {RelayKind::Hysteresis, 1, false, false},
    {RelayKind::NegativeHysteresis, 1, false, true},
    {RelayKind::DeadZoneHysteresis, 2, false, false},
    {RelayKind::DeadZoneNegativeHysteresis, 2, false, true},
    {RelayKind::Lead, 1, true, false},
}};

inline constexpr int relayKindCount = int(relayKinds.size());

constexpr const RelayKindRow& relayKindRow(RelayKind kind) {
    for (const RelayKindRow& row : relayKinds) {
        if (row.kind == kind) return row;
    }
    return relayKinds[0];
}

// How many thresholds the kind asks: none, a (T for kind 7), or a and b.
constexpr int thresholdCount(RelayKind kind) { return relayKindRow(kind).thresholds; }

constexpr bool switchesOnLeadLine(RelayKind kind) { return relayKindRow(kind).onLeadLine; }

// The letter of the first threshold: the time constant T on the lead line, else a.
constexpr char firstThresholdLetter(RelayKind kind) { return switchesOnLeadLine(kind) ? 'T' : 'a'; }

// The least first threshold: T must not be 0 (the switching line y = -x/T would be vertical).
constexpr double lowestFirstThreshold(RelayKind kind) {
    return switchesOnLeadLine(kind) ? 1e-5 : 0;
}

// The first threshold of a new relay of the kind, before one is entered: a T of 1.
constexpr double firstThresholdAtStart(RelayKind kind) { return switchesOnLeadLine(kind) ? 1 : 0; }

struct RelayCharacteristic {
    RelayKind kind = RelayKind::Ideal;
    double a = 0;  // threshold a; the time constant T of kind 7
    double b = 0;  // threshold b of kinds 5 and 6, b >= a
};

}  // namespace phaseplane
