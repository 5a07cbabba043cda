#pragma once
// The switching line of a time-optimal run: which side of it a phase point lies on, how far,
// and its drawing into the phase frame.

#include "phaseplane/sim/run_view.h"

#include <functional>
#include <memory>
#include <optional>

namespace phaseplane {

struct SwitchingSide {
    int sign = 1;            // +1 where the control must be +K, -1 on the other side
    long double v = 0;       // curve minus point, positive on the +1 side
    bool undefined = false;  // the curve is not defined at the point
};

struct PhasePoint {
    long double x = 0, y = 0;
};

// A straight piece of a switching line: y = slope*x + intercept for from <= x <= to.
struct LinePiece {
    long double slope = 0, intercept = 0;
    long double from = 0, to = 0;
};

class SwitchingFunction {
public:
    virtual ~SwitchingFunction() = default;
    // The straight piece at x that a point moving along the line in the direction of x's
    // sign dir (+1, -1) follows; none for a curved line.
    virtual std::optional<LinePiece> pieceAt(long double, int) const { return std::nullopt; }
    virtual SwitchingSide side(long double x, long double y) = 0;
    // The line near (x, y) is a trajectory of the plant under the sign it asks for (a
    // time-optimal curve into the origin): a point on it follows it without switching.
    virtual bool followedAt(long double, long double) { return false; }
    // The point of such a line beside (x, y): (xc(y), y) for a curve of y, (x, yc(x)) for
    // one of x; none where the line is not defined.
    virtual std::optional<PhasePoint> nearestOnLine(long double, long double) {
        return std::nullopt;
    }
    // The frame, then the line in the frame's current pen.
    virtual void draw(RunFrame& phase) = 0;

    // For plants with a root in the right half-plane: the run drives with 1.01 K.
    bool unstable = false;
    // The switching instants are found by bisection, not Brent's method.
    bool bisection = false;
    // The steps its equation solvers have taken: a run counts them in what it spends.
    mutable long long iterations = 0;
};

// Makes the switching function of a run from the plant's normalised coefficients a1, a2
// and the gain K (never 0).
using SwitchingSource = std::function<std::unique_ptr<SwitchingFunction>(
    long double a1, long double a2, long double K)>;

}  // namespace phaseplane
