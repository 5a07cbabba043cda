/*
 * Supplies factories that build a new switching function from the plant's coefficients at each
 * call.
 */
#include "phaseplane/switching/switching_source.h"

#include "phaseplane/switching/curve_setup.h"
#include "phaseplane/switching/hand_line_switching.h"

namespace phaseplane {

SwitchingSource optimalCurveSwitching() {
    return [](long double a1, long double a2, long double K) -> std::unique_ptr<SwitchingFunction> {
        return setUpCurve(a1, a2, K);
    };
}

SwitchingSource handLineSwitching(const HandLine& line) {
    // Capturing by value lets the factory outlive the caller's line; the coefficients go unused.
    return [line](long double, long double, long double) -> std::unique_ptr<SwitchingFunction> {
        return std::make_unique<HandLineSwitching>(line);
    };
}

}  // namespace phaseplane
