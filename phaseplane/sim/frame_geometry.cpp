/*
 * Computes a frame's scale and origin from its rectangle and world range, then converts world
 * coordinates to pixels with them, rounding and clamping in one place.
 */
#include "phaseplane/sim/frame_geometry.h"

#include <cmath>

namespace phaseplane {

std::int32_t roundPixel(double value) {
    if (!(value > -farPixel)) return -farPixel;  // also NaN
    if (value > farPixel) return farPixel;
    return static_cast<std::int32_t>(std::nearbyint(value));
}

std::int32_t FrameScale::column(double x) const { return roundPixel(originX + x * xScale); }

std::int32_t FrameScale::row(double y) const { return roundPixel(originY - y * yScale); }

FrameScale frameScale(int x1, int y1, int x2, int y2, double xMin, double xMax, double yMin,
                      double yMax) {
    FrameScale s{xMin, xMax, yMin, yMax};
    s.xScale = (x2 - x1) / (xMax - xMin);
    s.yScale = (y2 - y1) / (yMax - yMin);
    // Anchored at the right edge: columns 0 to 100 showing -1 to 3 give 25 pixels per unit and
    // origin 100 - 75 = 25, so x = -1 lands on column 0.
    s.originX = x2 - roundPixel(s.xScale * xMax);
    s.originY = y1 + roundPixel(s.yScale * yMax);
    return s;
}

FrameGeometry frameGeometry(int x1, int y1, int x2, int y2, double xMin, double xMax, double yMin,
                            double yMax) {
    return {frameScale(x1, y1, x2, y2, xMin, xMax, yMin, yMax), x1, y1, x2, y2};
}

}  // namespace phaseplane
