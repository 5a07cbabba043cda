#pragma once
// Cutting a segment to the part that lies inside a rectangle, before it reaches a drawing
// primitive (whose coordinates are 16-bit).

#include "phaseplane/kit/pixel_rect.h"

#include <cstdint>
#include <optional>

namespace phaseplane {

struct PixelSegment {
    std::int32_t xa, ya, xb, yb;
    friend bool operator==(const PixelSegment&, const PixelSegment&) = default;
};

// The part of the segment inside the rectangle, its ends rounded to pixels; none when the
// segment misses the rectangle. The ends keep their order (a stays the start).
std::optional<PixelSegment> clipSegment(const PixelSegment& segment, const PixelRect& rect);

}  // namespace phaseplane
