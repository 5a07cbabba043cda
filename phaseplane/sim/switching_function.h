#pragma once
// The switching line of a time-optimal run: which side of it a phase point lies on, how far,
// and its drawing into the phase frame.

#include "phaseplane/sim/run_view.h"

#include <functional>
#include <memory>

namespace phaseplane {

struct SwitchingSide {
    int sign = 1;            // +1 where the control must be +K, -1 on the other side
    long double v = 0;       // curve minus point, positive on the +1 side
    bool undefined = false;  // the curve is not defined at the point
};

class SwitchingFunction {
public:
    virtual ~SwitchingFunction() = default;
    virtual SwitchingSide side(long double x, long double y) = 0;
    // The frame, then the line in the frame's current pen.
    virtual void draw(RunFrame& phase) = 0;

    // For plants with a root in the right half-plane: the run drives with 1.01 K.
    bool unstable = false;
    // The switching instants are found by bisection, not Brent's method.
    bool bisection = false;
};

// Makes the switching function of a run from the plant's normalised coefficients a1, a2
// and the gain K (never 0).
using SwitchingSource = std::function<std::unique_ptr<SwitchingFunction>(
    long double a1, long double a2, long double K)>;

}  // namespace phaseplane
