/*
 * Checks the video modes, the sixteen-colour palette and the Display, which holds a text screen
 * and a graphics screen side by side. The Display tests switch modes and read cells and pixels
 * back to see which contents survive: setMode starts a graphics mode with a cleared screen, while
 * returnToGraphics keeps the picture as long as the size is the same.
 */
#include "platform/video/display.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DisplayTest, ModesHaveTheirSizesAndColours) {
    struct Case {
        VideoMode mode;
        int width, height, colours;
        bool graphics;
    };
    const Case cases[] = {
        {VideoMode::Text80x25, 640, 400, 16, false},
        {VideoMode::Graphics640x200x16, 640, 200, 16, true},
        {VideoMode::Graphics640x350x16, 640, 350, 16, true},
        {VideoMode::Graphics640x480x16, 640, 480, 16, true},
        {VideoMode::Graphics640x200x2, 640, 200, 2, true},
    };
    for (const Case& c : cases) {
        const ModeGeometry geometry = geometryOf(c.mode);
        EXPECT_EQ(geometry.width, c.width);
        EXPECT_EQ(geometry.height, c.height);
        EXPECT_EQ(geometry.colours, c.colours);
        EXPECT_EQ(isGraphicsMode(c.mode), c.graphics);
    }
}

TEST(DisplayTest, PaletteIsTheStandardEgaOne) {
    const std::array<Rgb, 16>& palette = egaPalette();
    EXPECT_EQ(palette[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(palette[1], (Rgb{0, 0, 0xAA}));
    // Entry 6 has its green halved to 0x55, which gives brown instead of a dark yellow.
    EXPECT_EQ(palette[6], (Rgb{0xAA, 0x55, 0}));
    EXPECT_EQ(palette[7], (Rgb{0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(palette[8], (Rgb{0x55, 0x55, 0x55}));
    EXPECT_EQ(palette[9], (Rgb{0x55, 0x55, 0xFF}));
    EXPECT_EQ(palette[14], (Rgb{0xFF, 0xFF, 0x55}));
    EXPECT_EQ(palette[15], (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST(DisplayTest, TextAndGraphicsScreensAreKeptApart) {
    Display display;
    display.setMode(VideoMode::Graphics640x350x16);
    display.graphics().setPixel(3, 4, 12);
    display.setMode(VideoMode::Text80x25);
    display.text().setCell(0, 0, {'X', 0x1E});
    EXPECT_EQ(display.graphics().pixel(3, 4), 12);

    display.returnToGraphics(VideoMode::Graphics640x350x16);
    EXPECT_EQ(display.graphics().pixel(3, 4), 12);
    EXPECT_EQ(display.text().cell(0, 0), (TextCell{'X', 0x1E}));

    display.setMode(VideoMode::Graphics640x350x16);
    EXPECT_EQ(display.graphics().pixel(3, 4), 0) << "starting a mode clears its screen";
}

TEST(DisplayTest, ReturningToAModeOfAnotherSizeStartsItAfresh) {
    Display display;
    display.setMode(VideoMode::Graphics640x480x16);
    display.graphics().setPixel(3, 4, 12);
    display.setMode(VideoMode::Text80x25);
    // The kept picture is 640x480 and the mode asked for is 640x200, so the pixel set above is not
    // carried over.
    display.returnToGraphics(VideoMode::Graphics640x200x16);
    EXPECT_EQ(display.graphics().height(), 200);
    EXPECT_EQ(display.graphics().pixel(3, 4), 0);
}

TEST(DisplayTest, OutOfRangeCellsAndPixelsAreIgnored) {
    Display display;
    // Columns run from 0 to 79, so 80 and -1 are the nearest misses on either side.
    display.text().setCell(80, 0, {'X', 0x1E});
    display.text().setCell(-1, 3, {'X', 0x1E});
    EXPECT_EQ(display.text().cell(80, 0), TextCell{});
    display.setMode(VideoMode::Graphics640x200x16);
    display.graphics().setPixel(640, 0, 5);
    display.graphics().setPixel(0, -1, 5);
    EXPECT_EQ(display.graphics().pixel(640, 0), 0);
    // The whole screen is scanned because an unchecked x = 640 in row 0 would land on the first
    // pixel of row 1 in a buffer stored row by row.
    for (const std::uint8_t pixel : display.graphics().pixels()) ASSERT_EQ(pixel, 0);
}

}  // namespace
}  // namespace platform
