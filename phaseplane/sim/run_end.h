#pragma once
// How a run ended, the events on its way (switchings, sliding along a line), and what it
// tells a listener as it goes.

#include <cstdint>
#include <vector>

namespace phaseplane {

enum class RunEndReason : std::uint8_t {
    Time,      // the process time ran out
    Origin,    // the trajectory came within half a pixel of the origin
    Overflow,  // the search met |x| or |y| beyond 1e100
    Diverged,  // |x| or |y| beyond 1e5 while drawing
    Escape,    // Esc was pressed
    Stalled,   // the run could not go on (a search found no way forward)
};

enum class RunEventKind : std::uint8_t {
    Switch,  // the plant input changed
    Slide,   // the point reached a line that both outputs drive it back to: it moves along it
    Leave,   // the sliding ended where the relay can no longer hold the point on the line
};

struct RunEvent {
    RunEventKind kind = RunEventKind::Switch;
    long double t = 0;  // process time at which it reaches the plant
    long double x = 0, y = 0;
    // The relay output (or the sign of the control) before and after. While sliding the
    // plant follows the line under the equivalent control, written 0: a Slide row goes from
    // the output before to 0, a Leave row from 0 to the output it leaves with.
    int before = 0, after = 0;
    // When the controller saw it: t less the plant's delay (t itself without one).
    long double detected = 0;
};

struct RunEnd {
    RunEndReason reason = RunEndReason::Time;
    long double t = 0;  // process time
    long double x = 0, y = 0;
    std::vector<RunEvent> events;  // in the order they reached the plant
};

// Told every evaluated point and every event as it reaches the plant; both default to
// nothing.
class RunListener {
public:
    virtual ~RunListener() = default;
    // t: process time of the point.
    virtual void evaluated(long double t, long double x, long double y);
    virtual void happened(const RunEvent& event);
};

}  // namespace phaseplane
