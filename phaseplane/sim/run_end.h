#pragma once
// How a run ended, and what it tells a listener on its way.

#include <cstdint>

namespace phaseplane {

enum class RunEndReason : std::uint8_t {
    Time,      // the process time ran out
    Origin,    // the trajectory came within half a pixel of the origin
    Overflow,  // the search met |x| or |y| beyond 1e100
    Diverged,  // |x| or |y| beyond 1e5 while drawing
    Escape,    // Esc was pressed
    Stalled,   // the run could not go on (a search found no way forward)
};

struct RunEnd {
    RunEndReason reason = RunEndReason::Time;
    long double t = 0;  // process time
    long double x = 0, y = 0;
};

// Told every evaluated point and every switching that reaches the plant; both default to
// nothing.
class RunListener {
public:
    virtual ~RunListener() = default;
    // t: process time of the point.
    virtual void evaluated(long double t, long double x, long double y);
    // u: the relay output or the sign of the control from now on (-1, 0, +1).
    virtual void switched(long double t, long double x, long double y, int u);
};

}  // namespace phaseplane
