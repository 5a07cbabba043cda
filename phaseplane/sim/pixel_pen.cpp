/*
 * Turns plot coordinates into pixels, steps the pen and adds up the length of whole lines.
 */
#include "phaseplane/sim/pixel_pen.h"

#include <algorithm>
#include <cstdlib>

namespace phaseplane {

void PixelPen::plotPoint(double x, double y) {
    pen_.moveTo({geometry_.column(x), geometry_.row(y)});
}

void PixelPen::mark(double x, double y, int, int) { plotPoint(x, y); }

void PixelPen::lineTo(double x, double y) {
    const FramePixel next{geometry_.column(x), geometry_.row(y)};
    const PenStep step = pen_.lineTo(next, geometry_.inside(next.x, next.y));
    // Clipped steps add nothing; a whole line from (2, 3) to (7, 5) adds max(5, 2) = 5.
    if (step.kind == PenStep::Kind::Line) {
        pixelsMoved_ += std::max(std::llabs((long long)step.to.x - step.from.x),
                                 std::llabs((long long)step.to.y - step.from.y));
    }
}

}  // namespace phaseplane
