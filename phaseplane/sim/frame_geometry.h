#pragma once
// How a plot frame maps the world plane to pixels: the drawn frames and the headless runs
// take their scales, origin and rounding from here, so both land on the same pixels.

#include <cstdint>

namespace phaseplane {

// Pixels farther than this from the screen are all alike: they are outside, and clipping
// brings them back. Keeping them this close leaves room for pixel arithmetic in 32 bits.
inline constexpr std::int32_t farPixel = 1'000'000'000;

// To the nearest integer, halves to the even neighbour; held within +-farPixel (NaN goes to
// -farPixel) so that no conversion overflows.
std::int32_t roundPixel(double value);

// The world rectangle a frame shows, pixels per world unit and the pixel of the world origin.
struct FrameScale {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    double xScale = 1, yScale = 1;          // pixels per world unit
    std::int32_t originX = 0, originY = 0;  // pixel column of x = 0, pixel row of y = 0

    std::int32_t column(double x) const;  // pixel column of world x
    std::int32_t row(double y) const;     // pixel row of world y
};

// The scale of a frame with this rectangle (corners included) and world range. The caller
// keeps xMin < xMax and yMin < yMax.
FrameScale frameScale(int x1, int y1, int x2, int y2, double xMin, double xMax, double yMin,
                      double yMax);

// The pixel geometry of a plot frame: its scale and its rectangle (corners included).
struct FrameGeometry : FrameScale {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool inside(std::int32_t px, std::int32_t py) const {
        return px >= x1 && px <= x2 && py >= y1 && py <= y2;
    }
};

// The geometry a frame with this rectangle and world range has.
FrameGeometry frameGeometry(int x1, int y1, int x2, int y2, double xMin, double xMax, double yMin,
                            double yMax);

struct FramePixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const FramePixel&, const FramePixel&) = default;
};

}  // namespace phaseplane
