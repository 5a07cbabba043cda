/*
 * Limits drawing to the part of the clip that lies on the screen. The constructor cuts the clip
 * once, so plot and pixel need no other bounds check.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>

namespace platform::raster {

ClipRect ClipRect::intersect(const ClipRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Canvas::Canvas(GraphicsScreen& screen, ClipRect clip, bool twoColours)
    : screen_(screen),
      clip_(clip.intersect({0, 0, screen.width() - 1LL, screen.height() - 1LL})),
      twoColours_(twoColours) {}

void Canvas::fill(const ClipRect& rect, const Brush& brush) {
    // Cutting first keeps a huge rectangle from looping over pixels that can't show.
    const ClipRect area = rect.intersect(clip_);
    for (long long y = area.top; y <= area.bottom; ++y) {
        for (long long x = area.left; x <= area.right; ++x) {
            plot(x, y, brush.colourAt(x, y));
        }
    }
}

}  // namespace platform::raster
