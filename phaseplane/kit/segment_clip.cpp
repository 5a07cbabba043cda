/*
 * Clips a segment as start + t * (dx, dy): four boundary tests shrink the range of t from 0..1,
 * and its two ends become the pixels returned.
 */
#include "phaseplane/kit/segment_clip.h"

#include <cmath>

namespace phaseplane {
namespace {

// One boundary of the parametric clipping: p * t <= q keeps the point at parameter t.
bool narrow(double p, double q, double& tEnter, double& tLeave) {
    // Parallel to this boundary: either wholly kept or wholly outside.
    if (p == 0) return q >= 0;
    const double t = q / p;
    // Negative p means entering: from x = -10 to 10 with the left edge at 0, p = -20 and q = -10
    // give t = 0.5.
    if (p < 0) {
        if (t > tLeave) return false;
        if (t > tEnter) tEnter = t;
    } else {
        if (t < tEnter) return false;
        if (t < tLeave) tLeave = t;
    }
    return true;
}

std::int32_t toPixel(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace

std::optional<PixelSegment> clipSegment(const PixelSegment& segment, const PixelRect& rect) {
    const double xa = segment.xa, ya = segment.ya;
    // Widened before subtracting, since the difference of two 32-bit coordinates can overflow.
    const double dx = double(segment.xb) - xa, dy = double(segment.yb) - ya;
    double tEnter = 0, tLeave = 1;
    if (!narrow(-dx, xa - rect.x1, tEnter, tLeave) || !narrow(dx, rect.x2 - xa, tEnter, tLeave) ||
        !narrow(-dy, ya - rect.y1, tEnter, tLeave) || !narrow(dy, rect.y2 - ya, tEnter, tLeave)) {
        return std::nullopt;
    }
    auto clampX = [&](double v) { return std::fmin(std::fmax(v, rect.x1), rect.x2); };
    auto clampY = [&](double v) { return std::fmin(std::fmax(v, rect.y1), rect.y2); };
    return PixelSegment{toPixel(clampX(xa + tEnter * dx)), toPixel(clampY(ya + tEnter * dy)),
                        toPixel(clampX(xa + tLeave * dx)), toPixel(clampY(ya + tLeave * dy))};
}

}  // namespace phaseplane
