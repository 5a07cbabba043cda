/*
 * Drives one graphics object through viewport, state, mode and image calls, then checks the result
 * from two sides: what the object reports about itself and what reached the display. Drawing calls
 * take viewport coordinates, while picture() and display.graphics().pixel() take screen
 * coordinates, so many expected values are shifted by the viewport origin. In the expected art a
 * dot is colour 0 and a hex digit is any other colour. Loops over cases keep using the same
 * object, so each case starts from what the previous one left behind.
 */
#include "graphics_fixture.h"
#include "platform/graphics/saved_drawing_state.h"

namespace platform::testing {
namespace {

using ViewportTest = GraphicsTest;

TEST_F(ViewportTest, CoordinatesAreRelativeAndClippedWhenTheFlagIsOn) {
    // Both corners belong to the viewport: columns 2 to 5 and rows 1 to 3, so it is 4 wide and 3
    // high.
    graphics.setViewport(2, 1, 5, 3, true);
    EXPECT_EQ(graphics.position(), (Point{0, 0}));
    // Local row 1 is screen row 2. The line would run over screen columns -3 to 22, and clipping
    // leaves columns 2 to 5, the four F pixels below.
    graphics.line(-5, 1, 20, 1);
    graphics.putPixel(0, 0, 4);
    graphics.putPixel(4, 0, 4);  // just outside
    EXPECT_EQ(picture(0, 0, 8, 5),
              art({"........", "..4.....", "..FFFF..", "........", "........"}));
    EXPECT_EQ(graphics.getPixel(0, 0), 4);
    // Local (-2, -1) is screen (0, 0), which nothing has drawn on, so it reads as 0.
    EXPECT_EQ(graphics.getPixel(-2, -1), 0);
}

TEST_F(ViewportTest, WithoutClippingDrawingReachesTheWholeScreenOnly) {
    graphics.setViewport(2, 1, 5, 3, false);
    // With the flag off the origin still shifts the line, to screen columns -3 to 2002, but only
    // the 640 columns of the screen may be written. Both end pixels are checked, so a count of 640
    // can't come from a misplaced line.
    graphics.line(-5, 1, 2000, 1);
    EXPECT_EQ(ink(), 640);
    EXPECT_EQ(display.graphics().pixel(0, 2), 15);
    EXPECT_EQ(display.graphics().pixel(639, 2), 15);
}

TEST_F(ViewportTest, ClearViewportClearsOnlyItAndResetsThePosition) {
    graphics.setFillStyle(FillStyle::Solid, 6);
    graphics.bar(0, 0, 7, 4);
    // Clipping is off here on purpose: clearViewport must keep to the rectangle even when drawing
    // does not.
    graphics.setViewport(2, 1, 5, 3, false);
    graphics.moveTo(3, 3);
    graphics.clearViewport();
    EXPECT_EQ(graphics.position(), (Point{0, 0}));
    EXPECT_EQ(picture(0, 0, 8, 5),
              art({"66666666", "66....66", "66....66", "66....66", "66666666"}));
    // Moves away from the origin again, so that the position check after clearDevice can't pass on
    // the reset done by clearViewport.
    graphics.moveTo(3, 3);
    graphics.clearDevice();
    EXPECT_EQ(ink(), 0);
    EXPECT_EQ(graphics.position(), (Point{0, 0}));
    EXPECT_EQ(graphics.viewport(), (Viewport{2, 1, 5, 3, false})) << "the viewport stays";
}

TEST_F(ViewportTest, ViewportsOffTheScreenOrInvertedAreRefused) {
    // In order: left below 0, right one past 639, bottom one past 479, right less than left,
    // bottom less than top.
    const Viewport bad[] = {
        {-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 480}, {5, 0, 4, 10}, {0, 5, 10, 4}};
    for (const Viewport& v : bad) {
        graphics.setViewport(v.left, v.top, v.right, v.bottom, true);
        // Reading the result also resets it to Ok, so every pass sees only the error of its own
        // call.
        EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::InvalidInput);
        // A refused call leaves the previous viewport in force, here the full screen with clipping
        // on.
        EXPECT_EQ(graphics.viewport(), (Viewport{0, 0, 639, 479, true}));
    }
    EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::Ok) << "reading clears the result";
}

TEST_F(ViewportTest, StateIsOneValueThatIsPutBack) {
    const DrawingState saved = graphics.state();
    graphics.setColour(3);
    graphics.setBackgroundColour(1);
    graphics.setViewport(10, 10, 20, 20, false);
    graphics.setLineStyle(LineStyle::Dashed, 0, LineThickness::Thick);
    graphics.setTextStyle(Font::Small, TextDirection::Vertical, 3);
    // The background colour is shown through palette entry 0, not by repainting pixels. Putting
    // the state back must therefore restore that entry as well as the stored fields, which the
    // last check of this test covers.
    EXPECT_EQ(display.graphics().palette()[0], egaPalette()[1]);
    graphics.setState(saved);
    EXPECT_EQ(graphics.state(), saved);
    EXPECT_EQ(display.graphics().palette()[0], egaPalette()[0]);
}

TEST_F(ViewportTest, SavedDrawingStateIsPutBackAtTheEndOfItsScope) {
    graphics.setColour(5);
    graphics.moveTo(7, 8);
    const DrawingState before = graphics.state();
    {
        // The guard needs a name: an unnamed temporary would be destroyed at the end of this
        // statement and restore the state before the changes below.
        const SavedDrawingState saved(graphics);
        graphics.setColour(3);
        graphics.setFillStyle(FillStyle::Hatch, 2);
        graphics.setViewport(10, 10, 20, 20, false);
        graphics.setTextStyle(Font::Triplex, TextDirection::Vertical, 4);
        graphics.setTextJustify(HorizontalJustify::Centre, VerticalJustify::Bottom);
        graphics.setLineStyle(LineStyle::Dotted, 0, LineThickness::Thick);
        graphics.lineTo(3, 3);
    }
    // Compared after the inner block has closed, because it is the destructor of the guard that
    // puts the state back.
    EXPECT_EQ(graphics.state(), before);
}

using ModeTest = GraphicsTest;

TEST_F(ModeTest, ModesAndTheirExtents) {
    struct Case {
        VideoMode mode;
        int maxY, maxColour;
    };
    const Case cases[] = {{VideoMode::Graphics640x200x16, 199, 15},
                          {VideoMode::Graphics640x350x16, 349, 15},
                          {VideoMode::Graphics640x480x16, 479, 15},
                          {VideoMode::Graphics640x200x2, 199, 1}};
    // Each mode is started straight from the previous one, without a close between them.
    for (const Case& c : cases) {
        graphics.start(c.mode);
        EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::Ok);
        EXPECT_EQ(display.mode(), c.mode);
        EXPECT_EQ(graphics.maxX(), 639);
        EXPECT_EQ(graphics.maxY(), c.maxY);
        EXPECT_EQ(graphics.maxColour(), c.maxColour);
        // Starting a mode also resets the drawing state: a viewport over the whole screen with
        // clipping on, and the highest colour of that mode as the drawing colour.
        EXPECT_EQ(graphics.viewport(), (Viewport{0, 0, 639, c.maxY, true}));
        EXPECT_EQ(graphics.colour(), c.maxColour);
    }
    // The last case left the two-colour 200-line mode, so finding 640x480 here shows that
    // detection really switched the mode.
    graphics.startDetected();
    EXPECT_EQ(display.mode(), VideoMode::Graphics640x480x16);
}

TEST_F(ModeTest, TextModeIsNotAGraphicsMode) {
    // A marker pixel: the refused start must leave both the mode and the picture as they were.
    graphics.putPixel(1, 1, 5);
    graphics.start(VideoMode::Text80x25);
    EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::InvalidMode);
    EXPECT_EQ(display.mode(), VideoMode::Graphics640x480x16);
    EXPECT_EQ(graphics.getPixel(1, 1), 5);
}

TEST_F(ModeTest, TextModeAndBackKeepsThePicture) {
    graphics.putPixel(1, 1, 5);
    // Differs from the starting colour 15, so the reset checked below is visible.
    graphics.setColour(2);
    graphics.restoreTextMode();
    EXPECT_EQ(display.mode(), VideoMode::Text80x25);
    // graphicsMode() is read while the display is in text mode and still names the graphics mode
    // that was left.
    graphics.setGraphicsMode(graphics.graphicsMode());
    EXPECT_EQ(display.mode(), VideoMode::Graphics640x480x16);
    EXPECT_EQ(graphics.getPixel(1, 1), 5);
    EXPECT_EQ(graphics.colour(), 15) << "the drawing state starts afresh";
    graphics.close();
    EXPECT_EQ(display.mode(), VideoMode::Text80x25);
    EXPECT_FALSE(graphics.started());
}

// Only zero stays black. Colours 14 and 9 are both stored as 1, so an even colour such as 14 must
// not be cut down to its lowest bit, which is 0.
TEST_F(ModeTest, TwoColourModeStoresEveryColourButBlackAsOne) {
    graphics.start(VideoMode::Graphics640x200x2);
    graphics.setColour(14);
    graphics.line(0, 0, 3, 0);
    graphics.putPixel(4, 0, 0);
    graphics.putPixel(5, 0, 9);
    EXPECT_EQ(picture(0, 0, 6, 1), "1111.1");
}

using ImageTest = GraphicsTest;

TEST(ImageSizeTest, CountsBytesOfFourPlanesAndAHeader) {
    struct Case {
        int left, top, right, bottom;
        std::size_t bytes;
    };
    // The size is 6 + 4 * rows * bytes per row, with the row width rounded up to whole bytes.
    // Columns 0 to 7 are 8 pixels and fit one byte; 0 to 8 are 9 pixels and need two. Corners 10
    // to 14 give 5 rows of 5 pixels, so 6 + 4 * 5 * 1 = 26.
    const Case cases[] = {{0, 0, 0, 0, 6 + 4 * 1 * 1},        {0, 0, 7, 0, 6 + 4 * 1 * 1},
                          {0, 0, 8, 0, 6 + 4 * 1 * 2},        {10, 10, 14, 14, 6 + 4 * 5 * 1},
                          {0, 0, 319, 239, 6 + 4 * 240 * 40}, {0, 0, 639, 479, 6 + 4 * 480 * 80}};
    for (const Case& c : cases) {
        EXPECT_EQ(Graphics::imageSize(c.left, c.top, c.right, c.bottom), c.bytes);
    }
}

TEST_F(ImageTest, SaveAndPutWithEachOperation) {
    struct Case {
        PutOperation operation;
        const char* row;
    };
    // The image is 0 3 5 C; the screen under it 6 6 6 6.
    const Case cases[] = {{PutOperation::Copy, ".35C"},
                          {PutOperation::Xor, "653A"},
                          {PutOperation::Or, "677E"},
                          {PutOperation::And, ".244"},
                          {PutOperation::Not, "FCA3"}};
    graphics.putPixel(1, 0, 3);
    graphics.putPixel(2, 0, 5);
    graphics.putPixel(3, 0, 12);
    // Corners are inclusive, so columns 0 to 3 give a width of 4. Pixel (0, 0) was not drawn and
    // is stored as 0.
    const Image image = graphics.getImage(0, 0, 3, 0);
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 1);
    for (const Case& c : cases) {
        graphics.setFillStyle(FillStyle::Solid, 6);
        // Repaints the target with 6 before each operation, so no case depends on the one before.
        // Xor of 12 and 6 gives A, Or gives E and And gives 4; Not ignores the screen and turns 12
        // into 3.
        graphics.bar(10, 5, 13, 5);
        graphics.putImage(10, 5, image, c.operation);
        EXPECT_EQ(picture(10, 5, 4, 1), c.row) << static_cast<int>(c.operation);
    }
}

TEST_F(ImageTest, ImagesAreViewportRelativeAndPutIsClippedToTheScreenOnly) {
    graphics.setFillStyle(FillStyle::Solid, 2);
    graphics.bar(0, 0, 2, 1);
    const Image image = graphics.getImage(0, 0, 2, 1);
    graphics.clearDevice();
    graphics.setViewport(100, 100, 110, 110, true);
    // With the origin at 100 the 3 by 2 image lands at screen (-1, -1), leaving two pixels of its
    // lower row.
    graphics.putImage(-101, -101, image, PutOperation::Copy);  // partly off the top left
    // Lands at screen (638, 478), so a 2 by 2 corner of the image remains.
    graphics.putImage(538, 378, image, PutOperation::Copy);    // partly off the bottom right
    // Lands at (120, 120), beyond the viewport edge at 110. All six pixels still appear although
    // the clip flag is on.
    graphics.putImage(20, 20, image, PutOperation::Copy);      // outside the viewport
    EXPECT_EQ(picture(0, 0, 3, 2), art({"22.", "..."}));
    EXPECT_EQ(picture(637, 477, 3, 3), art({"...", ".22", ".22"}));
    EXPECT_EQ(display.graphics().pixel(120, 120), 2);
    EXPECT_EQ(display.graphics().pixel(0, 479), 0) << "not wrapped to the next row";
    EXPECT_EQ(display.graphics().pixel(639, 0), 0) << "not wrapped to the other side";
    EXPECT_EQ(ink(), 2 + 4 + 6);
}

TEST_F(ImageTest, SavedCornerComesBackInEveryMode) {
    for (const VideoMode mode : {VideoMode::Graphics640x200x16, VideoMode::Graphics640x350x16,
                                 VideoMode::Graphics640x480x16, VideoMode::Graphics640x200x2}) {
        graphics.start(mode);
        const int right = graphics.maxX();
        const int bottom = graphics.maxY();
        graphics.setColour(graphics.maxColour());
        // Ten diagonal pixels ending in the last column and row of the mode. With the pixel set
        // next they make the 11 counted by ink().
        graphics.line(right - 9, bottom - 9, right, bottom);
        graphics.putPixel(right, bottom - 9, 1);
        const std::string before = picture(right - 9, bottom - 9, 10, 10);
        const Image corner = graphics.getImage(right - 9, bottom - 9, right, bottom);
        graphics.clearDevice();
        graphics.putImage(right - 9, bottom - 9, corner, PutOperation::Copy);
        EXPECT_EQ(picture(right - 9, bottom - 9, 10, 10), before) << static_cast<int>(mode);
        EXPECT_EQ(ink(), 11);
    }
}

TEST_F(ImageTest, ImagesInTheTwoColourModeInvertWithNot) {
    graphics.start(VideoMode::Graphics640x200x2);
    graphics.putPixel(0, 0, 1);
    const Image image = graphics.getImage(0, 0, 1, 0);
    // Inversion stays within one bit: the row 1 0 becomes 0 1, not F E.
    graphics.putImage(0, 1, image, PutOperation::Not);
    // Xor of the image with its own pixels clears them, so row 0 ends up empty.
    graphics.putImage(0, 0, image, PutOperation::Xor);
    EXPECT_EQ(picture(0, 0, 2, 2), art({"..", ".1"}));
}

TEST_F(ImageTest, ImagesLargerThanTheScreenOrInvertedAreRefused) {
    // A refused request returns an image with no pixels, besides setting the result.
    EXPECT_EQ(graphics.getImage(0, 0, 1'000'000, 10).pixels.size(), 0u);
    EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::InvalidInput);
    EXPECT_EQ(graphics.getImage(5, 5, 4, 5).pixels.size(), 0u);
    EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::InvalidInput);
    // Position alone is no reason to refuse. The area is 11 by 11, which gives 121 pixels, and
    // those off the screen read as 0.
    const Image offScreen = graphics.getImage(-70000, -70000, -69990, -69990);
    EXPECT_EQ(offScreen.pixels, std::vector<std::uint8_t>(121, 0));
    graphics.putImage(1'000'000, -1'000'000, offScreen, PutOperation::Copy);
    EXPECT_EQ(ink(), 0);
}

}  // namespace
}  // namespace platform::testing
