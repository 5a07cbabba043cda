/*
 * Checks text in the bitmap font and the two stroked fonts: how large a string measures, where its
 * ink falls, how the position moves and what clipping does. Expected stroked sizes are worked out
 * from the font tables and compared with textWidth and textHeight; the justification test then
 * relies on those two measures to build the box that the ink must stay in. Style, justification,
 * character size and viewport persist in the Graphics object, so they must be set before the text
 * is drawn.
 */
#include "graphics_fixture.h"
#include "platform/fonts/fonts.h"
#include "platform/text/cp866_literal.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::testing {
namespace {

// Adds up the advances in font units and rounds once at the end. Rounding each glyph by itself
// could be wrong by up to half a pixel per character, and the errors would add up over a long
// string.
int strokedWidth(const fonts::StrokedFont& font, const std::string& text, double scale) {
    double units = 0;
    // A plain char may be signed, so without the cast a Cyrillic code such as 0x82 could reach the
    // lookup as -126.
    for (const char c : text) units += font.glyph(static_cast<std::uint8_t>(c)).advance;
    return static_cast<int>(std::lround(units * scale * font.widthFactor));
}

// Height depends on the font and scale alone, not on the string: a text without descending letters
// measures as high as one with them.
int strokedHeight(const fonts::StrokedFont& font, double scale) {
    return static_cast<int>(std::lround((font.capitalHeight + font.descent) * scale));
}

using TextTest = GraphicsTest;

TEST_F(TextTest, MeasuresAreThoseOfTheFontAndSize) {
    const fonts::StrokedFont& triplex = fonts::triplexFont();
    const fonts::StrokedFont& small = fonts::smallFont();
    const std::string text = "Hello, 25";
    struct Case {
        Font font;
        int size;
        int width, height;
    };
    // Stroked sizes count in quarters of size 4: size 2 has 2 / 4 of that scale and size 5 has 5 /
    // 4. The bitmap font multiplies its 8 x 8 cell, so nine characters at size 3 take 24 * 9 = 216
    // pixels.
    const Case cases[] = {
        {Font::Default, 1, 8 * 9, 8},
        {Font::Default, 3, 24 * 9, 24},
        {Font::Triplex, 4, strokedWidth(triplex, text, triplex.pixelsPerUnitAtSize4),
         strokedHeight(triplex, triplex.pixelsPerUnitAtSize4)},
        {Font::Triplex, 2, strokedWidth(triplex, text, triplex.pixelsPerUnitAtSize4 / 2),
         strokedHeight(triplex, triplex.pixelsPerUnitAtSize4 / 2)},
        {Font::Small, 5, strokedWidth(small, text, small.pixelsPerUnitAtSize4 * 5 / 4),
         strokedHeight(small, small.pixelsPerUnitAtSize4 * 5 / 4)},
    };
    for (const Case& c : cases) {
        graphics.setTextStyle(c.font, TextDirection::Horizontal, c.size);
        EXPECT_EQ(graphics.textWidth(text), c.width) << static_cast<int>(c.font) << c.size;
        EXPECT_EQ(graphics.textHeight(text), c.height) << static_cast<int>(c.font) << c.size;
    }
    // The cases above take their scale from the font itself and would follow it if it changed;
    // this pins the height in pixels.
    EXPECT_EQ(strokedHeight(triplex, triplex.pixelsPerUnitAtSize4), 32);
}

TEST_F(TextTest, TheLongestScreenTitleFitsTheWidthAtSizeFour) {
    using namespace platform::literals;
    graphics.setTextStyle(Font::Triplex, TextDirection::Horizontal, 4);
    // The text must be CP866 here because each byte counts as one glyph; in UTF-8 every Cyrillic
    // letter would be measured as two.
    EXPECT_LE(30 + graphics.textWidth("Выбор передаточной функции объекта "_cp866), 640);
}

TEST_F(TextTest, SizeZeroUsesTheUserCharacterSize) {
    const fonts::StrokedFont& triplex = fonts::triplexFont();
    const double base = triplex.pixelsPerUnitAtSize4;
    // The pairs are ratios applied to the scale of size 4: 3 / 2 for the width and 1 / 2 for the
    // height. Size 0 in the next call brings them into use.
    graphics.setUserCharSize(3, 2, 1, 2);
    graphics.setTextStyle(Font::Triplex, TextDirection::Horizontal, 0);
    EXPECT_EQ(graphics.textWidth("AB"), strokedWidth(triplex, "AB", base * 3 / 2));
    EXPECT_EQ(graphics.textHeight("AB"), strokedHeight(triplex, base / 2));
    // The second number is a divisor, so 0 is refused and the earlier four values stay.
    graphics.setUserCharSize(1, 0, 1, 1);
    EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::InvalidInput);
    EXPECT_EQ(graphics.userCharSize(), (UserCharSize{3, 2, 1, 2}));
}

TEST_F(TextTest, UnknownFontsFallBackToTriplex) {
    // A bad font and a bad size end differently: font 7 is replaced by Triplex, while size -1
    // leaves the earlier size 2 in place. Both report an error.
    graphics.setTextStyle(7, TextDirection::Horizontal, 2);
    EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::InvalidFont);
    EXPECT_EQ(graphics.textSettings().font, Font::Triplex);
    graphics.setTextStyle(Font::Small, TextDirection::Horizontal, -1);
    EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::InvalidInput);
    EXPECT_EQ(graphics.textSettings().size, 2);
}

TEST_F(TextTest, BitmapTextIsTheEightByEightFontScaled) {
    graphics.setTextStyle(Font::Default, TextDirection::Horizontal, 2);
    graphics.setColour(14);
    graphics.outTextXY(3, 4, "A");
    const std::span<const std::uint8_t> glyph = fonts::font8x8().glyph('A');
    std::string expected;
    for (int y = 0; y < 16; ++y) {
        if (y) expected += '\n';
        // Bit 7 is the leftmost pixel, and at size 2 each bit covers a 2 x 2 block. Pixel (5, 3)
        // of the enlarged glyph comes from row 3 / 2 = 1 and bit 7 - 5 / 2 = 5.
        for (int x = 0; x < 16; ++x) expected += (glyph[y / 2] >> (7 - x / 2)) & 1 ? 'E' : '.';
    }
    EXPECT_EQ(picture(3, 4, 16, 16), expected);
}

TEST_F(TextTest, VerticalBitmapTextIsTurnedToTheLeft) {
    graphics.outTextXY(0, 0, "F");
    graphics.setTextStyle(Font::Default, TextDirection::Vertical, 1);
    graphics.outTextXY(100, 100, "F");
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The quarter turn sends glyph pixel (x, y) to (y, 7 - x): the left column becomes the
            // bottom row, 107, and the top row becomes the left column, 100.
            EXPECT_EQ(display.graphics().pixel(100 + y, 100 + 7 - x),
                      display.graphics().pixel(x, y))
                << x << "," << y;
        }
    }
}

// Whatever the font, justification and direction, the ink lies in the measured box placed
// at the point as the justification says, and reaches near the side it is anchored to.
TEST_F(TextTest, JustificationPlacesTheMeasuredBox) {
    const HorizontalJustify horizontals[] = {HorizontalJustify::Left, HorizontalJustify::Centre,
                                             HorizontalJustify::Right};
    const VerticalJustify verticals[] = {VerticalJustify::Bottom, VerticalJustify::Centre,
                                         VerticalJustify::Top};
    const std::pair<Font, int> styles[] = {
        {Font::Default, 2}, {Font::Triplex, 2}, {Font::Small, 4}, {Font::Triplex, 5}};
    const int x = 300;
    const int y = 200;
    const int slack = 2;
    for (const auto& [font, size] : styles) {
        for (const TextDirection direction : {TextDirection::Horizontal, TextDirection::Vertical}) {
            for (const HorizontalJustify h : horizontals) {
                for (const VerticalJustify v : verticals) {
                    graphics.clearDevice();
                    graphics.setTextStyle(font, direction, size);
                    graphics.setTextJustify(h, v);
                    graphics.outTextXY(x, y, "Hgy");
                    const bool vertical = direction == TextDirection::Vertical;
                    // textWidth measures along the writing and textHeight across it in both
                    // directions, so the box of vertical text swaps them.
                    const int along = graphics.textWidth("Hgy");
                    const int across = graphics.textHeight("Hgy");
                    const int reach = 3 * size;  // side bearings of the glyphs
                    const int boxWidth = vertical ? across : along;
                    const int boxHeight = vertical ? along : across;
                    // Justification acts on the box as it stands on the screen, after turning:
                    // Left puts its left side at x even when the text runs upwards.
                    const int left = h == HorizontalJustify::Left     ? x
                                     : h == HorizontalJustify::Centre ? x - boxWidth / 2
                                                                      : x - boxWidth;
                    const int top = v == VerticalJustify::Top      ? y
                                    : v == VerticalJustify::Centre ? y - boxHeight / 2
                                                                   : y - boxHeight;
                    const InkExtent ink = inkExtent(display.graphics());
                    SCOPED_TRACE(::testing::Message()
                                 << "font " << static_cast<int>(font) << " size " << size
                                 << (vertical ? " vertical" : " horizontal") << " h "
                                 << static_cast<int>(h) << " v " << static_cast<int>(v));
                    ASSERT_FALSE(ink.empty());
                    EXPECT_GE(ink.left, left - slack);
                    EXPECT_LE(ink.right, left + boxWidth + slack);
                    EXPECT_GE(ink.top, top - slack);
                    EXPECT_LE(ink.bottom, top + boxHeight + slack);
                    // The box alone would accept ink gathered in its middle. These checks also
                    // require it to come within 3 * size pixels of the anchored side, which is 6
                    // at size 2.
                    if (h == HorizontalJustify::Left) {
                        EXPECT_LE(ink.left, x + reach);
                    }
                    if (h == HorizontalJustify::Right) {
                        EXPECT_GE(ink.right, x - reach);
                    }
                    if (v == VerticalJustify::Top) {
                        EXPECT_LE(ink.top, y + reach);
                    }
                    if (v == VerticalJustify::Bottom) {
                        EXPECT_GE(ink.bottom, y - reach);
                    }
                }
            }
        }
    }
}

// Every glyph, digits and brackets included, hung from a row stays at or below it, so a
// label set under a frame line never paints over the line.
TEST_F(TextTest, TopJustifiedTextNeverRisesAboveItsRow) {
    struct Style {
        Font font;
        TextDirection direction;
        int size;
    };
    const Style styles[] = {
        {Font::Default, TextDirection::Horizontal, 1},
        {Font::Default, TextDirection::Vertical, 2},
        {Font::Triplex, TextDirection::Horizontal, 1},
        {Font::Triplex, TextDirection::Horizontal, 4},
        {Font::Triplex, TextDirection::Horizontal, 9},
        {Font::Triplex, TextDirection::Vertical, 3},
        {Font::Small, TextDirection::Horizontal, 2},
        {Font::Small, TextDirection::Horizontal, 7},
        {Font::Triplex, TextDirection::Horizontal, 0},
    };
    // The last style has size 0 and takes its scale from here: 5 / 4 in width and 7 / 3 in height.
    graphics.setUserCharSize(5, 4, 7, 3);
    const int row = 200;
    for (const Style& style : styles) {
        graphics.clearDevice();
        graphics.setTextStyle(style.font, style.direction, style.size);
        for (const HorizontalJustify h : {HorizontalJustify::Left, HorizontalJustify::Right}) {
            graphics.setTextJustify(h, VerticalJustify::Top);
            // The codes are drawn eight at a time, one string over another, since only the highest
            // ink matters. The last group starts at 248, and the limit of 255 cuts it to the seven
            // codes up to 254.
            for (int first = 32; first <= 254; first += 8) {
                std::string codes;
                for (int code = first; code < std::min(first + 8, 255); ++code)
                    codes += static_cast<char>(code);
                graphics.outTextXY(320, row, codes);
            }
        }
        EXPECT_GE(inkExtent(display.graphics()).top, row)
            << "font " << static_cast<int>(style.font) << " size " << style.size
            << (style.direction == TextDirection::Vertical ? " vertical" : "");
    }
}

TEST_F(TextTest, OnlyLeftJustifiedHorizontalTextMovesThePosition) {
    graphics.moveTo(10, 10);
    graphics.outText("AB");
    // Two characters of 8 pixels move x from 10 to 26, and the stroked text then adds its own
    // measured width.
    EXPECT_EQ(graphics.position(), (Point{26, 10}));
    graphics.setTextStyle(Font::Triplex, TextDirection::Horizontal, 1);
    graphics.outText("AB");
    EXPECT_EQ(graphics.position(), (Point{26 + graphics.textWidth("AB"), 10}));
    graphics.outTextXY(100, 100, "AB");
    EXPECT_EQ(graphics.position(), (Point{26 + graphics.textWidth("AB"), 10}));
    graphics.moveTo(10, 10);
    // The centred text here and the vertical text below share the final check: either one moving
    // the position would take it away from (10, 10).
    graphics.setTextJustify(HorizontalJustify::Centre, VerticalJustify::Top);
    graphics.outText("AB");
    graphics.setTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    graphics.setTextStyle(Font::Default, TextDirection::Vertical, 1);
    graphics.outText("AB");
    EXPECT_EQ(graphics.position(), (Point{10, 10}));
}

TEST_F(TextTest, BitmapCharactersThatDoNotFitAClippingViewportAreLeftOut) {
    graphics.setViewport(0, 0, 20, 20, true);
    graphics.outTextXY(0, 0, "HHH");
    // The viewport ends at column 20 and the third H needs columns 16 to 23, so it is dropped
    // whole instead of being cut.
    EXPECT_LT(inkExtent(display.graphics()).right, 16);
    graphics.outTextXY(0, 16, "H");
    EXPECT_LT(inkExtent(display.graphics()).bottom, 16);
    graphics.setViewport(0, 0, 20, 20, false);
    graphics.outTextXY(0, 0, "HHH");
    EXPECT_GE(inkExtent(display.graphics()).right, 16);
}

TEST_F(TextTest, StrokedTextIsClippedLikeLines) {
    graphics.setTextStyle(Font::Triplex, TextDirection::Horizontal, 4);
    graphics.setViewport(0, 0, 40, 20, true);
    // W has ink in every column it spans, so the cut must land on ink.
    graphics.outTextXY(0, 0, "WWWW");
    const InkExtent ink = inkExtent(display.graphics());
    EXPECT_EQ(ink.right, 40) << "cut at the edge, not left out";
    EXPECT_EQ(ink.bottom, 20);
}

TEST_F(TextTest, HugeCoordinatesAndSizesDrawNothingAndReturn) {
    graphics.outTextXY(1'000'000, -70000, "ABC");
    graphics.setTextStyle(Font::Triplex, TextDirection::Vertical, 4);
    graphics.outTextXY(-2'000'000'000, 2'000'000'000, "ABC");
    graphics.setTextStyle(Font::Default, TextDirection::Horizontal, 100000);
    // A character is 8 * 100000 = 800'000 pixels wide here, but it hangs from a point right of and
    // below the screen, so no part of it can show.
    graphics.outTextXY(1000, 1000, "ABC");
    EXPECT_EQ(ink(), 0);
    // One glyph pixel of 100000 x 100000 covers the whole screen, or none does; without
    // clipping, as with it a glyph that does not fit is left out.
    graphics.setViewport(0, 0, 639, 479, false);
    // Glyph pixels are 100000 wide and high. The screen starts 100 columns and 300000 rows into
    // the glyph, so it lies wholly within column 0 of row 300000 / 100000 = 3, and that single bit
    // decides all 640 * 480 pixels.
    graphics.outTextXY(-100, -300000, "H");
    const bool inked = (fonts::font8x8().glyph('H')[3] & 0x80) != 0;
    EXPECT_EQ(ink(), inked ? 640 * 480 : 0);
}

}  // namespace
}  // namespace platform::testing
