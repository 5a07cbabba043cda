#pragma once
// Whether the record has settled: the area method standardises by the last ordinate and treats
// the record's end as the final value, so a record cut before the curve settles biases the areas
// (most of all S2). The check compares the record's change over its last 10 % with its rise, and
// shows how the areas move when the record is cut further.

#include "firno/lab/lab_state.h"

namespace firno {

// The record still changes by more than this share of its rise over its last 10 %.
inline constexpr double settlingTolerance = 0.001;

struct CutAreas {
    int ordinateCount = 0;  // of the cut record
    bool usable = false;    // false when the cut record cannot be standardised
    double S1 = 0, S2 = 0;
};

struct SettlingCheck {
    bool usable = false;  // a record of at least 2 ordinates with a rise
    // (y[N-1] − y[k]) / (y[N-1] − y[0]), k the ordinate at 90 % of the time, at most N-2
    double lastChange = 0;
    int fromIndex = 0;    // k
    bool settled = true;  // |lastChange| <= settlingTolerance
    CutAreas cutBy10, cutBy20;
};

// On `ordinates` 0..N-1 of the state, as the approximation uses them.
SettlingCheck checkSettling(const LabState& state);

}  // namespace firno
