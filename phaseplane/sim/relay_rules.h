#pragma once
// The relay element's state machine: which region of its characteristic the point is in,
// the output, and the switching line last crossed.

#include "phaseplane/sim/relay_characteristic.h"

namespace phaseplane {

struct RelayState {
    int region = 1;     // 1..5
    int u = 0;          // output -1, 0, +1
    long double c = 0;  // abscissa of the switching line last crossed (kinds 1-6)
};

class RelayRules {
public:
    explicit RelayRules(const RelayCharacteristic& relay);

    // One call after every evaluated point: updates the state; true when it reports a
    // switching.
    bool step(RelayState& state, long double x, long double y) const;

    // The state before the first point of a run from (x0, y0).
    RelayState initial(long double x0, long double y0) const;

    // Kind 7: positive above its line, where the output is -1 (y - c*x with c = -1/T;
    // x itself when T = 0, the relay then acting on x alone).
    long double leadValue(long double x, long double y) const;
    long double slope() const { return slope_; }  // c = -1/T of kind 7

private:
    RelayKind kind_;
    long double a_, b_;
    long double T_;
    long double slope_;
};

}  // namespace phaseplane
