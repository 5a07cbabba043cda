#pragma once
// A PC for the kit's drawing tests: the fake PC of platform/testing on a 640x480 graphics
// screen, with counts of pixels, and the text-screen helpers of the shell's tests.

#include "platform/testing/fake_backend.h"

#include <gtest/gtest.h>

#include <string>

namespace phaseplane::testing {

using platform::testing::charKey;
using platform::testing::extendedKey;
using platform::testing::typed;

class KitTest : public ::testing::Test, protected platform::testing::FakePc {
protected:
    KitTest() { graphics.start(platform::VideoMode::Graphics640x480x16); }

    int pixel(int x, int y) const { return display.graphics().pixel(x, y); }
    // How many pixels of the colour lie in the rectangle (corners included).
    int count(int colour, int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
        }
        return n;
    }
    // The lowest row in the rectangle with a pixel of the colour; -1 when there is none.
    int lowestRow(int colour, int x1, int y1, int x2, int y2) const {
        for (int y = y2; y >= y1; --y) {
            for (int x = x1; x <= x2; ++x) {
                if (pixel(x, y) == colour) return y;
            }
        }
        return -1;
    }
};

// The characters of a screen row (1-based), columns first..last.
inline std::string rowText(const platform::TextScreen& screen, int row, int first = 1,
                           int last = platform::TextScreen::columns) {
    std::string text;
    for (int column = first; column <= last; ++column) {
        text += char(screen.cell(column - 1, row - 1).code);
    }
    return text;
}

inline std::uint8_t attributeAt(const platform::TextScreen& screen, int column, int row) {
    return screen.cell(column - 1, row - 1).attribute;
}

}  // namespace phaseplane::testing
