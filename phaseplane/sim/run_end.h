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

// What stopped a run that stalled: the steps of work it spent, and the two times that set its
// steps against the time pixel it draws with. A step must stay well within the plant's fastest
// mode and within the time the control takes to move the rate by a pixel of the phase frame;
// the one of them far below the time pixel is what made the work run out.
struct RunStall {
    long long work = 0;            // evaluations of the motion and of the line
    bool withoutProgress = false;  // it spent them without coming nearer, going farther or on
    long double fastest = 0;       // 1/|root| of the plant's fastest mode, s; infinite: none
    long double control = 0;       // a pixel of the rate over the control's acceleration, s
    long double pixel = 0;         // a pixel of the time axis, s
    // A relay run that spent its work on switchings: how many, over how much process time.
    long long switchings = 0;
    long double time = 0;
};

// The facts of a stall of the motion x'' + a1 x' + a2 x = u under |u| = acceleration, drawn
// with a rate pixel of yPixel and a time pixel of tPixel.
RunStall stallOf(long long work, bool withoutProgress, long double a1, long double a2,
                 long double acceleration, long double yPixel, long double tPixel);

struct RunEnd {
    RunEndReason reason = RunEndReason::Time;
    long double t = 0;  // process time
    long double x = 0, y = 0;
    bool sliding = false;  // it ended in a sliding mode, the point held on a line
    RunStall stall{};      // set when it stalled
};

// The line a switching crossed: a relay line x = c, the line x + T*y = 0 of the relay on
// x + T*y, or the switching curve (or hand-built line) of a time-optimal run.
struct CrossedLine {
    enum class Kind : std::uint8_t { Abscissa, Lead, Curve };
    Kind kind = Kind::Curve;
    long double c = 0;  // the abscissa, or T
};

// A switching that reaches the plant. Without delay it is applied where it was found.
struct SwitchEvent {
    long double t = 0, x = 0, y = 0;  // where the plant input changes
    int before = 0, after = 0;        // relay output or control sign (-1, 0, +1)
    long double detected = 0;         // process time at which the controller switched
    long double detectedX = 0, detectedY = 0;
    CrossedLine line;
};

// Told every evaluated point, every switching that reaches the plant and every sliding
// segment's start and end; all default to nothing but the switching event, which tells
// `switched`.
class RunListener {
public:
    virtual ~RunListener() = default;
    // t: process time of the point.
    virtual void evaluated(long double t, long double x, long double y);
    // u: the relay output or the sign of the control from now on (-1, 0, +1).
    virtual void switched(long double t, long double x, long double y, int u);
    virtual void switching(const SwitchEvent& event);
    // The motion follows the switching line (starts) or leaves it; t: process time.
    virtual void sliding(bool starts, long double t, long double x, long double y);
};

}  // namespace phaseplane
