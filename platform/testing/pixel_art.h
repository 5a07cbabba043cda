#pragma once
// Pixel pictures for tests: a rectangle of the graphics screen as text, one character a
// pixel ('.' for colour 0, 1-9 and A-F for the others), rows joined by newlines.

#include "platform/video/display.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace platform::testing {

inline char pixelChar(int colour) { return colour == 0 ? '.' : "0123456789ABCDEF"[colour & 15]; }

inline std::string pixelArt(const GraphicsScreen& screen, int left, int top, int width,
                            int height) {
    std::string art;
    for (int y = top; y < top + height; ++y) {
        if (y != top) art += '\n';
        for (int x = left; x < left + width; ++x) art += pixelChar(screen.pixel(x, y));
    }
    return art;
}

// Expected pictures written as one string per row.
inline std::string art(std::initializer_list<const char*> rows) {
    std::string joined;
    for (const char* row : rows) {
        if (!joined.empty()) joined += '\n';
        joined += row;
    }
    return joined;
}

inline int inkCount(const GraphicsScreen& screen) {
    int count = 0;
    for (const std::uint8_t pixel : screen.pixels()) count += pixel != 0;
    return count;
}

// The smallest rectangle holding every pixel that is not colour 0.
struct InkExtent {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

inline InkExtent inkExtent(const GraphicsScreen& screen) {
    InkExtent extent;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == 0) continue;
            extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x),
                      std::max(extent.bottom, y)};
        }
    }
    return extent;
}

}  // namespace platform::testing
