#pragma once
// A rectangle of screen pixels, both corners included.

#include "phaseplane/sim/frame_geometry.h"  // the rounding of world coordinates to pixels

#include <cstdint>

namespace phaseplane {

struct PixelRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool contains(std::int32_t x, std::int32_t y) const {
        return x >= x1 && x <= x2 && y >= y1 && y <= y2;
    }
};

}  // namespace phaseplane
