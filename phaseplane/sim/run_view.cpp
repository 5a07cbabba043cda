#include "phaseplane/sim/run_view.h"

#include <cmath>

namespace phaseplane {
namespace {

// Far pixels are all alike; keeping them this close leaves room for 32-bit pixel arithmetic.
constexpr std::int32_t farPixel = 1'000'000'000;

// To the nearest integer, halves to the even neighbour, held within +-farPixel (NaN low).
std::int32_t toPixel(double value) {
    if (!(value > -farPixel)) return -farPixel;
    if (value > farPixel) return farPixel;
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace

std::int32_t FrameGeometry::column(double x) const { return toPixel(originX + x * xScale); }

std::int32_t FrameGeometry::row(double y) const { return toPixel(originY - y * yScale); }

FrameGeometry frameGeometry(int x1, int y1, int x2, int y2, double xMin, double xMax, double yMin,
                            double yMax) {
    FrameGeometry g{x1, y1, x2, y2, xMin, xMax, yMin, yMax};
    g.xScale = (x2 - x1) / (xMax - xMin);
    g.yScale = (y2 - y1) / (yMax - yMin);
    g.originX = x2 - toPixel(g.xScale * xMax);
    g.originY = y1 + toPixel(g.yScale * yMax);
    return g;
}

}  // namespace phaseplane
