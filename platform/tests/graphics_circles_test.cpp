/*
 * Checks circles and arcs by the pixels they leave. The tests draw through a Graphics object, then
 * read back either a small picture, with one character per pixel giving its colour as a
 * hexadecimal digit, or the extent of the inked pixels. The aspect test makes its own Display for
 * each mode, because the fixture starts in 640x480 only.
 */
#include "graphics_fixture.h"

#include <algorithm>

namespace platform::testing {
namespace {

using CircleTest = GraphicsTest;

TEST_F(CircleTest, SmallCircleOnSquarePixels) {
    graphics.setColour(2);
    graphics.circle(4, 4, 4);
    EXPECT_EQ(picture(0, 0, 9, 9),
              art({"...222...", ".22...22.", ".2.....2.", "2.......2", "2.......2", "2.......2",
                   ".2.....2.", ".22...22.", "...222..."}));
}

TEST_F(CircleTest, OutlineIsClosedSoAFillStaysInside) {
    graphics.setColour(4);
    for (const int radius : {1, 2, 5, 17, 60}) {
        graphics.clearDevice();
        graphics.circle(200, 200, radius);
        graphics.setFillStyle(FillStyle::Solid, 4);
        graphics.floodFill(200, 200, 4);
        const InkExtent extent = inkExtent(display.graphics());
        EXPECT_EQ(extent.left, 200 - radius);
        EXPECT_EQ(extent.right, 200 + radius);
        EXPECT_EQ(display.graphics().pixel(0, 0), 0) << radius;
        // The limit is the area of a square of side 2 * (radius + 1): 144 for radius 5, where the
        // circle's box holds 11 * 11 = 121 pixels. A fill leaking through a gap would go far
        // beyond it.
        EXPECT_LT(ink(), 4 * (radius + 1) * (radius + 1)) << radius;
    }
}

// The pixels of the lower-resolution modes are taller than wide; a circle is squeezed
// vertically so that it looks round on a 4:3 screen.
TEST(CircleAspectTest, VerticalRadiusFollowsThePixelShape) {
    struct Case {
        VideoMode mode;
        int xAspect;
        int verticalRadius;  // of a circle of radius 60
    };
    // xAspect is a pixel's width for a height of 10000. For 640x350 on a 4:3 screen it is (4 /
    // 640) / (3 / 350) = 0.7292, and 60 * 0.7292 = 43.75 rounds to 44.
    const Case cases[] = {{VideoMode::Graphics640x480x16, 10000, 60},
                          {VideoMode::Graphics640x350x16, 7292, 44},
                          {VideoMode::Graphics640x200x16, 4167, 25},
                          {VideoMode::Graphics640x200x2, 4167, 25}};
    for (const Case& c : cases) {
        Display display;
        Graphics graphics(display);
        graphics.start(c.mode);
        int xAspect = 0;
        int yAspect = 0;
        graphics.aspectRatio(xAspect, yAspect);
        EXPECT_EQ(xAspect, c.xAspect);
        EXPECT_EQ(yAspect, 10000);
        graphics.circle(100, 100, 60);
        const InkExtent extent = inkExtent(display.graphics());
        EXPECT_EQ(extent.right - extent.left, 120);
        EXPECT_EQ(extent.bottom - extent.top, 2 * c.verticalRadius);
    }
}

TEST_F(CircleTest, ArcDrawsOnlyItsAngles) {
    // Angles run counter-clockwise from three o'clock, so 0 to 90 is the upper right quarter.
    graphics.arc(10, 10, 0, 90, 5);
    const InkExtent extent = inkExtent(display.graphics());
    EXPECT_EQ(extent.left, 10);
    EXPECT_EQ(extent.top, 5);
    EXPECT_EQ(extent.right, 15);
    EXPECT_EQ(extent.bottom, 10);
    graphics.clearDevice();
    graphics.arc(10, 10, 270, 450, 5);  // wraps past 360: the right half
    const InkExtent wrapped = inkExtent(display.graphics());
    EXPECT_EQ(wrapped.left, 10);
    EXPECT_EQ(wrapped.top, 5);
    EXPECT_EQ(wrapped.bottom, 15);
}

TEST_F(CircleTest, ThickCircleIsThreeRingsWide) {
    graphics.setLineStyle(LineStyle::Solid, 0, LineThickness::Thick);
    graphics.circle(20, 20, 10);
    // The rings have radii 11, 10 and 9, so on the left they ink columns 20 - 11 = 9 to 20 - 9 =
    // 11.
    EXPECT_EQ(picture(9, 20, 5, 1), "FFF..");
    EXPECT_EQ(picture(20, 9, 1, 4), art({"F", "F", "F", "."}));
}

TEST_F(CircleTest, HugeRadiusDrawsOnlyWhatCrossesTheScreen) {
    // The top of the circle is in row 1'000'100 - 1'000'000 = 100. At 320 columns to either side
    // the curve has dropped by only about 0.05 of a pixel, so it crosses the screen almost as a
    // level line.
    graphics.circle(320, 1'000'100, 1'000'000);
    const InkExtent extent = inkExtent(display.graphics());
    EXPECT_EQ(extent.left, 0);
    EXPECT_EQ(extent.right, 639);
    EXPECT_EQ(display.graphics().pixel(320, 100), 15);
    EXPECT_LE(extent.bottom, 101);
    graphics.clearDevice();
    graphics.circle(-2'000'000'000, 2'000'000'000, 2'000'000'000);
    graphics.circle(70000, 70000, 10);
    graphics.setLineStyle(LineStyle::Solid, 0, LineThickness::Thick);
    // The right edge falls at -2'147'483'000 + 2'147'483'647 = 647, just past the last column 639.
    // The outer ring of the thick line would need a radius that a 32-bit int cannot hold.
    graphics.circle(-2'147'483'000, 0, 2'147'483'647);
    EXPECT_EQ(ink(), 0);
}

}  // namespace
}  // namespace platform::testing
