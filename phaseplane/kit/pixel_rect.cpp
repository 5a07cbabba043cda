/*
 * Turns a double into a bounded pixel coordinate, testing both limits before the integer cast.
 */
#include "phaseplane/kit/pixel_rect.h"

#include <cmath>

namespace phaseplane {

std::int32_t roundPixel(double value) {
    if (!(value > -farPixel)) return -farPixel;  // also NaN
    if (value > farPixel) return farPixel;
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace phaseplane
