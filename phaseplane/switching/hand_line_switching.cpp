/*
 * Uses the hand-built line's height above the state as the switching value, and plots the line.
 */
#include "phaseplane/switching/hand_line_switching.h"

namespace phaseplane {

SwitchingSide HandLineSwitching::side(long double x, long double y) {
    const long double v = lineValue(line_, x) - y;
    // On the line itself v is 0 and the sign is -1.
    return {v > 0 ? 1 : -1, v};
}

void HandLineSwitching::draw(RunFrame& phase) {
    phase.drawFrame();
    const FrameGeometry g = phase.geometry();
    // Spans a frame symmetric about x = 0.
    const long double step = 2 * (long double)g.xMax / 600;
    long double x = g.xMin;
    for (int i = 0; i < 600; ++i) {
        const long double next = x + step;
        phase.segment(double(x), double(lineValue(line_, x)), double(next),
                      double(lineValue(line_, next)));
        x = next;
    }
}

}  // namespace phaseplane
