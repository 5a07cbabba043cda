#pragma once
// Where the rasterisers draw: the graphics screen seen through a clip rectangle, in screen
// coordinates of 64 bits so that far-off shapes are clipped before anything overflows.

#include "platform/graphics/graphics.h"
#include "platform/video/display.h"

#include <cstdint>

namespace platform::raster {

struct Point64 {
    long long x = 0;
    long long y = 0;
};

// Both corners included; empty when left > right or top > bottom.
struct ClipRect {
    long long left = 0;
    long long top = 0;
    long long right = -1;
    long long bottom = -1;

    bool empty() const { return left > right || top > bottom; }
    bool contains(long long x, long long y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
    ClipRect intersect(const ClipRect& other) const;
};

// Colour for the 1 bits of an 8x8 pattern anchored to the screen, colour 0 for the 0 bits.
struct Brush {
    FillPattern pattern;
    int colour = 0;

    int colourAt(long long x, long long y) const {
        const unsigned row = pattern[static_cast<std::size_t>(y & 7)];
        return (row >> (7 - (x & 7))) & 1u ? colour : 0;
    }
};

class Canvas {
public:
    // twoColours: the 1-bit mode, where every colour but 0 is stored as 1.
    Canvas(GraphicsScreen& screen, ClipRect clip, bool twoColours);

    const ClipRect& clip() const { return clip_; }
    int stored(int colour) const { return twoColours_ ? (colour != 0) : (colour & 0x0F); }

    void plot(long long x, long long y, int colour) {
        if (!clip_.contains(x, y)) return;
        screen_.setPixel(static_cast<int>(x), static_cast<int>(y),
                         static_cast<std::uint8_t>(stored(colour)));
    }
    int pixel(long long x, long long y) const {
        if (!clip_.contains(x, y)) return 0;
        return screen_.pixel(static_cast<int>(x), static_cast<int>(y));
    }
    // Every pixel of the rectangle that lies in the clip, painted with the brush.
    void fill(const ClipRect& rect, const Brush& brush);

private:
    GraphicsScreen& screen_;
    ClipRect clip_;
    bool twoColours_;
};

}  // namespace platform::raster
