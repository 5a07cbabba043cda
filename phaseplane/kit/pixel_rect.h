#pragma once
// A rectangle of screen pixels, both corners included, and the rounding of world coordinates
// to pixels.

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

// Pixels farther than this from the screen are all alike: they are outside, and clipping
// brings them back. Keeping them this close leaves room for pixel arithmetic in 32 bits.
inline constexpr std::int32_t farPixel = 1'000'000'000;

// To the nearest integer, halves to the even neighbour; held within +-farPixel (NaN goes to
// -farPixel) so that no conversion overflows.
std::int32_t roundPixel(double value);

}  // namespace phaseplane
