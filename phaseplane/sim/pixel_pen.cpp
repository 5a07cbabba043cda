/*
 * Tracks a pen by pixel through the frame's geometry, without drawing: positioning calls only set
 * the last pixel, while lineTo also updates the flags and the distance.
 */
#include "phaseplane/sim/pixel_pen.h"

#include <algorithm>
#include <cstdlib>

namespace phaseplane {

void PixelPen::plotPoint(double x, double y) { last_ = {geometry_.column(x), geometry_.row(y)}; }

void PixelPen::mark(double x, double y, int, int) { plotPoint(x, y); }

void PixelPen::lineTo(double x, double y) {
    const FramePixel next{geometry_.column(x), geometry_.row(y)};
    if (geometry_.inside(next.x, next.y)) {
        if (outside_) {
            // Re-entry only clears the flag: moved_ keeps its old value and the jump back adds
            // nothing to pixelsMoved_.
            outside_ = false;
        } else if (next == last_) {
            moved_ = false;
        } else {
            moved_ = true;
            pixelsMoved_ += std::max(std::llabs((long long)next.x - last_.x),
                                     std::llabs((long long)next.y - last_.y));
        }
    } else if (!outside_) {
        outside_ = true;
    }
    last_ = next;
}

}  // namespace phaseplane
