#pragma once
// A drawing library on a fresh 640x480 screen, with pictures of small screen corners.

#include "platform/graphics/graphics.h"
#include "platform/testing/pixel_art.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::testing {

class GraphicsTest : public ::testing::Test {
protected:
    explicit GraphicsTest(VideoMode mode = VideoMode::Graphics640x480x16) { graphics.start(mode); }

    std::string picture(int left, int top, int width, int height) const {
        return pixelArt(display.graphics(), left, top, width, height);
    }
    int ink() const { return inkCount(display.graphics()); }

    Display display;
    Graphics graphics{display};
};

}  // namespace platform::testing
