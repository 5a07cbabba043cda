/*
 * Checks how a Display turns its text cells or graphics pixels into a picture of 0xFFRRGGBB
 * values. Text tests set cells, render, and turn one 8x16 cell back into lines of 'F' and '.',
 * which are compared with the same drawing made straight from the font. Graphics tests set pixels
 * and compare the rendered values with the EGA palette.
 */
#include "platform/fonts/fonts.h"
#include "platform/video/display.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

std::uint32_t argb(int colour) {
    const Rgb rgb = egaPalette()[static_cast<std::size_t>(colour)];
    return 0xFF000000u | (std::uint32_t{rgb.r} << 16) | (std::uint32_t{rgb.g} << 8) | rgb.b;
}

// One cell of a rendered text screen: 'F' for the foreground colour, '.' for the
// background, '?' for anything else.
std::string cellArt(const Display::Picture& picture, int column, int row, int foreground,
                    int background) {
    std::string art;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Cells are counted from 0. Cell (2, 1) starts at pixel row 16 and column 16, so its
            // first pixel is 16 * 640 + 16 = 10256.
            const std::size_t index =
                static_cast<std::size_t>(row * 16 + y) * picture.width + column * 8 + x;
            const std::uint32_t pixel = picture.argb[index];
            art += pixel == argb(foreground) ? 'F' : pixel == argb(background) ? '.' : '?';
        }
        art += '\n';
    }
    return art;
}

// Draws a glyph from the font in the same form as cellArt, so the two strings can be compared
// directly.
std::string glyphArt(std::uint8_t code) {
    std::string art;
    for (const std::uint8_t bits : fonts::font8x16().glyph(code)) {
        // The highest bit of a font byte is the leftmost pixel.
        for (int x = 0; x < 8; ++x) art += (bits & (0x80 >> x)) ? 'F' : '.';
        art += '\n';
    }
    return art;
}

class TextRenderTest : public ::testing::Test {
protected:
    // A visible cursor would add foreground lines to the cell it stands on, so it is hidden unless
    // a test asks for it.
    TextRenderTest() { display.text().setCursorShape(CursorShape::Hidden); }
    std::string cell(int column, int row, int fore, int back, bool phaseOn = true) const {
        return cellArt(display.render(phaseOn), column, row, fore, back);
    }
    Display display;
};

TEST_F(TextRenderTest, CellShowsItsGlyphInItsColours) {
    // Attribute 0x1E holds the background in the high digit and the foreground in the low one: 14
    // on 1.
    display.text().setCell(2, 1, {'A', 0x1E});
    const Display::Picture picture = display.render();
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 400);
    EXPECT_EQ(cellArt(picture, 2, 1, 14, 1), glyphArt('A'));
}

TEST_F(TextRenderTest, BlinkingCellHidesItsForegroundInTheOffPhase) {
    // 0x9E is 0x1E with the top bit set. With blinking on, that bit is no part of the colour, so
    // the background stays 1 and the off phase looks like a blank.
    display.text().setCell(0, 0, {'A', 0x9E});
    EXPECT_EQ(cell(0, 0, 14, 1, true), glyphArt('A'));
    EXPECT_EQ(cell(0, 0, 14, 1, false), glyphArt(' '));
}

TEST_F(TextRenderTest, WithoutBlinkTheHighBitBrightensTheBackground) {
    display.text().setBlinkEnabled(false);
    display.text().setCell(0, 0, {'A', 0x9E});
    // The top bit now counts as 8 in the background, 1 + 8 = 9, and the glyph stays visible even
    // in the off phase.
    EXPECT_EQ(cell(0, 0, 14, 9, false), glyphArt('A'));
}

TEST_F(TextRenderTest, CursorShapesInTheBlinkPhase) {
    display.text().setCell(5, 3, {' ', 0x07});
    display.text().setCursor(5, 3);
    std::string normal = glyphArt(' ');
    // Each line of art takes 9 characters, 8 pixels and a line end, so 13 * 9 is the start of
    // pixel row 13. The normal cursor fills rows 13 and 14.
    normal.replace(13 * 9, 8, "FFFFFFFF");
    normal.replace(14 * 9, 8, "FFFFFFFF");
    std::string block;
    for (int y = 0; y < 16; ++y) block += "FFFFFFFF\n";

    display.text().setCursorShape(CursorShape::Normal);
    EXPECT_EQ(cell(5, 3, 7, 0, true), normal);
    EXPECT_EQ(cell(5, 3, 7, 0, false), glyphArt(' ')) << "the cursor blinks";
    display.text().setCursorShape(CursorShape::Block);
    EXPECT_EQ(cell(5, 3, 7, 0, true), block);
    display.text().setCursorShape(CursorShape::Hidden);
    EXPECT_EQ(cell(5, 3, 7, 0, true), glyphArt(' '));
}

TEST(GraphicsRenderTest, SixteenColourModeShowsThePalette) {
    Display display;
    display.setMode(VideoMode::Graphics640x350x16);
    for (int colour = 0; colour < 16; ++colour) display.graphics().setPixel(colour, 0, colour);
    // Changed after the pixels were drawn: the picture must look colours up when it is rendered,
    // so pixel 0 and the untouched last pixel both turn to colour 1.
    display.graphics().setPaletteEntry(0, egaPalette()[1]);
    const Display::Picture picture = display.render();
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 350);
    EXPECT_EQ(picture.argb[0], argb(1)) << "colour 0 shows its palette entry";
    for (int colour = 1; colour < 16; ++colour) EXPECT_EQ(picture.argb[colour], argb(colour));
    EXPECT_EQ(picture.argb.back(), argb(1));
}

TEST(GraphicsRenderTest, TwoColourModeShowsBlackAndWhiteOnly) {
    Display display;
    display.setMode(VideoMode::Graphics640x200x2);
    display.graphics().setPixel(1, 0, 1);
    // Any colour but 0 should show as white in this mode, so 4 must look the same as 1.
    display.graphics().setPixel(2, 0, 4);
    const Display::Picture picture = display.render();
    ASSERT_EQ(picture.height, 200);
    EXPECT_EQ(picture.argb[0], argb(0));
    EXPECT_EQ(picture.argb[1], argb(15));
    EXPECT_EQ(picture.argb[2], argb(15));
}

}  // namespace
}  // namespace platform
