// Each pixel of the outline is the nearest one to the true curve: one per column where the
// curve is flatter than 45 degrees, one per row where it is steeper.

#include "platform/graphics/ellipse_raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::raster {

namespace {

// The nearest whole height of a quarter ellipse of half-axes (along, across) at `offset`.
long long nearestAcross(long long along, long long across, long long offset) {
    if (along == 0) return across;
    const long double left = static_cast<long double>(along - offset) * (along + offset);
    return std::llround(static_cast<long double>(across) * std::sqrt(left) / along);
}

// Whether the curve at (offset, height) is flatter than 45 degrees seen along this axis.
bool flatHere(long long along, long long across, long long offset, long long height,
              bool includeDiagonal) {
    const long double slope = static_cast<long double>(across) * across * offset;
    const long double run = static_cast<long double>(along) * along * height;
    return includeDiagonal ? slope <= run : slope < run;
}

struct ArcTest {
    ArcRange range;
    long long xRadius;
    long long yRadius;
    bool whole;

    bool includes(long long dx, long long dy) const {
        if (whole) return true;
        // Angles in the circle the ellipse was stretched from; screen y grows downwards.
        constexpr long double degreesPerRadian = 180 / std::numbers::pi_v<long double>;
        const long double up = static_cast<long double>(-dy) * xRadius;
        const long double right = static_cast<long double>(dx) * yRadius;
        const long double angle = degreesPerRadian * std::atan2(up, right);
        const long double start = static_cast<long double>(range.start % 360);
        long double fromStart = std::fmod(angle - start, 360.0L);
        if (fromStart < 0) fromStart += 360;
        long long span = (range.end - range.start) % 360;
        if (span < 0) span += 360;
        return fromStart <= span;
    }
};

ArcTest arcTestOf(const ArcRange& range, long long xRadius, long long yRadius) {
    const long long span = range.end - range.start;
    const bool whole = span != 0 && span % 360 == 0;
    return {range, xRadius, yRadius, whole};
}

void plotMirrored(Canvas& canvas, Point64 centre, long long dx, long long dy, const ArcTest& arc,
                  int colour) {
    for (const long long sx : {-1LL, 1LL}) {
        for (const long long sy : {-1LL, 1LL}) {
            if ((sx < 0 && dx == 0) || (sy < 0 && dy == 0)) continue;
            if (arc.includes(sx * dx, sy * dy)) {
                canvas.plot(centre.x + sx * dx, centre.y + sy * dy, colour);
            }
        }
    }
}

// The visible distances from the centre along one axis, up to the radius.
struct Offsets {
    long long first;
    long long last;
};

// Distances |v - centre| for v in [low, high] ∩ [centre - radius, centre + radius].
Offsets visibleOffsets(long long centre, long long radius, long long low, long long high) {
    low = std::max(low, centre - radius);
    high = std::min(high, centre + radius);
    if (low > high) return {1, 0};
    if (low <= centre && centre <= high) return {0, std::max(centre - low, high - centre)};
    if (high < centre) return {centre - high, centre - low};
    return {low - centre, high - centre};
}

}  // namespace

void drawEllipse(Canvas& canvas, Point64 centre, long long xRadius, long long yRadius,
                 const ArcRange& range, int colour) {
    const ClipRect& clip = canvas.clip();
    if (clip.empty() || xRadius < 0 || yRadius < 0) return;
    const ArcTest arc = arcTestOf(range, xRadius, yRadius);
    const Offsets columns = visibleOffsets(centre.x, xRadius, clip.left, clip.right);
    for (long long dx = columns.first; dx <= columns.last; ++dx) {
        const long long dy = nearestAcross(xRadius, yRadius, dx);
        if (flatHere(xRadius, yRadius, dx, dy, true)) {
            plotMirrored(canvas, centre, dx, dy, arc, colour);
        }
    }
    const Offsets rows = visibleOffsets(centre.y, yRadius, clip.top, clip.bottom);
    for (long long dy = rows.first; dy <= rows.last; ++dy) {
        const long long dx = nearestAcross(yRadius, xRadius, dy);
        if (flatHere(yRadius, xRadius, dy, dx, false)) {
            plotMirrored(canvas, centre, dx, dy, arc, colour);
        }
    }
}

}  // namespace platform::raster
