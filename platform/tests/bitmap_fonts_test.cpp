// The CP866 bitmap fonts: glyph shapes checked against rows drawn by hand.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/fonts/fonts.h"

namespace {

using platform::fonts::BitmapFont;

// Bit 7 is the leftmost pixel, so 0x38 becomes "..###...".
std::string rowArt(std::uint8_t row) {
    std::string art;
    for (int bit = 7; bit >= 0; --bit) art += (row >> bit) & 1 ? '#' : '.';
    return art;
}

// Glyphs are compared as pictures and not as bytes, so a failed comparison prints rows that can be
// read, and a set can tell shapes apart.
std::vector<std::string> glyphArt(const BitmapFont& font, std::uint8_t code) {
    std::vector<std::string> art;
    for (std::uint8_t row : font.glyph(code)) art.push_back(rowArt(row));
    return art;
}

// Blank means that no row has a bit set; one pixel anywhere is enough to make it false.
bool isBlank(const BitmapFont& font, std::uint8_t code) {
    for (std::uint8_t row : font.glyph(code))
        if (row != 0) return false;
    return true;
}

// The font is held as a function, so building the table fetches no font; each test calls it when
// it reaches the case.
struct FontCase {
    const char* name;
    const BitmapFont& (*font)();
    int height;
};

// The tests that loop over this table cover a further font as soon as it has a line here.
const FontCase allFonts[] = {
    {"8x8", platform::fonts::font8x8, 8},
    {"8x14", platform::fonts::font8x14, 14},
    {"8x16", platform::fonts::font8x16, 16},
};

TEST(BitmapFonts, HaveTheirSizeAnd256Glyphs) {
    for (const FontCase& c : allFonts) {
        const BitmapFont& font = c.font();
        EXPECT_EQ(font.width, 8) << c.name;
        EXPECT_EQ(font.height, c.height) << c.name;
        // A row is one byte, since the width is 8, and each of the 256 glyphs has height rows: the
        // 8x14 font needs 256 * 14 = 3584 bytes.
        EXPECT_EQ(font.rows.size(), 256u * c.height) << c.name;
        // 255 is the highest code, so this glyph must still come out with its full height at the
        // end of the range.
        EXPECT_EQ(font.glyph(255).size(), static_cast<std::size_t>(c.height)) << c.name;
    }
}

// rows needs one string for each row of the font, blank ones included, because vectors of
// different length are never equal: 16, 14 or 8 strings of 8 characters.
struct GlyphCase {
    const char* name;
    const BitmapFont& (*font)();
    std::uint8_t code;
    std::vector<std::string> rows;
};

// Compares whole glyphs, so a shifted row, a mirrored byte or a wrong code order shows up. Code
// 0x86 is drawn for all three fonts and 0xCE for the two lower ones; the other codes are spread
// from 'A' up to 0xFC, so that both halves of the table are sampled.
TEST(BitmapFonts, GlyphsMatchRowsDrawnByHand) {
    // clang-format off
    const GlyphCase cases[] = {
        {"8x16 A", platform::fonts::font8x16, 'A',
         {
          "........",
          "........",
          "...#....",
          "..###...",
          ".##.##..",
          "##...##.",
          "##...##.",
          "#######.",
          "##...##.",
          "##...##.",
          "##...##.",
          "##...##.",
          "........",
          "........",
          "........",
          "........",
         }},
        {"8x16 Zhe", platform::fonts::font8x16, 0x86,
         {
          "........",
          "........",
          "##.#.##.",
          "##.#.##.",
          "##.#.##.",
          ".#.#.#..",
          ".#####..",
          "##.#.##.",
          "##.#.##.",
          "##.#.##.",
          "##.#.##.",
          "##.#.##.",
          "........",
          "........",
          "........",
          "........",
         }},
        {"8x16 Ya", platform::fonts::font8x16, 0x9F,
         {
          "........",
          "........",
          ".######.",
          "##...##.",
          "##...##.",
          "##...##.",
          "##...##.",
          ".######.",
          "..##.##.",
          ".##..##.",
          "##...##.",
          "##...##.",
          "........",
          "........",
          "........",
          "........",
         }},
        {"8x14 Zhe", platform::fonts::font8x14, 0x86,
         {
          "........",
          "........",
          "##.#.##.",
          "##.#.##.",
          "##.#.##.",
          ".#.#.#..",
          ".#####..",
          "##.#.##.",
          "##.#.##.",
          "##.#.##.",
          "##.#.##.",
          "........",
          "........",
          "........",
         }},
        {"8x14 double cross", platform::fonts::font8x14, 0xCE,
         {
          "..##.##.",
          "..##.##.",
          "..##.##.",
          "..##.##.",
          "..##.##.",
          "####.###",
          "........",
          "####.###",
          "..##.##.",
          "..##.##.",
          "..##.##.",
          "..##.##.",
          "..##.##.",
          "..##.##.",
         }},
        {"8x8 A", platform::fonts::font8x8, 'A',
         {
          "..##....",
          ".####...",
          "##..##..",
          "##..##..",
          "######..",
          "##..##..",
          "##..##..",
          "........",
         }},
        {"8x8 Zhe", platform::fonts::font8x8, 0x86,
         {
          "##.##.##",
          "##.##.##",
          ".######.",
          "..####..",
          ".######.",
          "##.##.##",
          "##.##.##",
          "........",
         }},
        {"8x16 Yi", platform::fonts::font8x16, 0xF4,
         {
          ".##..##.",
          ".##..##.",
          "........",
          "..####..",
          "...##...",
          "...##...",
          "...##...",
          "...##...",
          "...##...",
          "...##...",
          "...##...",
          "..####..",
          "........",
          "........",
          "........",
          "........",
         }},
        {"8x8 numero", platform::fonts::font8x8, 0xFC,
         {
          "#..#....",
          "##.#..#.",
          "##.#.#.#",
          "#.##..#.",
          "#.##....",
          "#..#.###",
          "#..#....",
          "........",
         }},
        {"8x8 double cross", platform::fonts::font8x8, 0xCE,
         {
          "..##.##.",
          "####.###",
          "........",
          "####.###",
          "..##.##.",
          "..##.##.",
          "..##.##.",
          "..##.##.",
         }},
    };
    // clang-format on
    for (const GlyphCase& c : cases) EXPECT_EQ(glyphArt(c.font(), c.code), c.rows) << c.name;
}

// In CP866 the Cyrillic letters fill 0x80-0xAF and 0xE0-0xF7; a font in another order would
// have blanks or repeated shapes there.
TEST(BitmapFonts, CyrillicLettersAreDistinctShapes) {
    // 48 codes from the first range and 24 from the second, 72 in all; the box-drawing characters
    // between them are left out.
    std::vector<std::uint8_t> letters;
    for (int code = 0x80; code <= 0xAF; ++code) letters.push_back(static_cast<std::uint8_t>(code));
    for (int code = 0xE0; code <= 0xF7; ++code) letters.push_back(static_cast<std::uint8_t>(code));
    for (const FontCase& c : allFonts) {
        const BitmapFont& font = c.font();
        std::set<std::vector<std::string>> shapes;
        for (std::uint8_t code : letters) {
            // The cast prints the code as a number; a uint8_t would go to the stream as a
            // character.
            EXPECT_FALSE(isBlank(font, code)) << c.name << " code " << int(code);
            shapes.insert(glyphArt(font, code));
        }
        // The set keeps equal pictures once, so two codes sharing one shape would leave 71 shapes
        // for 72 letters.
        EXPECT_EQ(shapes.size(), letters.size()) << c.name;
    }
}

// Box-drawing characters must join their neighbours: a vertical line reaches the top and the
// bottom row, a horizontal one the left and the right column.
TEST(BitmapFonts, BoxLinesReachTheCellEdges) {
    // Single and double vertical lines, the crosses, and the tees whose stem runs the full height.
    // Corners are in neither list, as they reach only one edge in each direction.
    const std::uint8_t vertical[] = {0xB3, 0xBA, 0xC5, 0xCE, 0xB4, 0xB9, 0xC3, 0xCC};
    // The same for lines that run the full width. The crosses 0xC5 and 0xCE stand in both lists
    // because they must reach all four edges.
    const std::uint8_t horizontal[] = {0xC4, 0xCD, 0xC5, 0xCE, 0xC2, 0xCB, 0xC1, 0xCA};
    for (const FontCase& c : allFonts) {
        const BitmapFont& font = c.font();
        for (std::uint8_t code : vertical) {
            const auto rows = font.glyph(code);
            // Any ink in the row will do; the column it stands in is not checked.
            EXPECT_NE(rows.front(), 0) << c.name << " code " << int(code);
            EXPECT_NE(rows.back(), 0) << c.name << " code " << int(code);
        }
        for (std::uint8_t code : horizontal) {
            // Rows are merged with OR, so a bit is set if any row has ink in that column. For the
            // 8x8 double cross, 0x36 | 0xF7 gives 0xF7.
            std::uint8_t columns = 0;
            for (std::uint8_t row : font.glyph(code)) columns |= row;
            // 0x81 is bit 7 and bit 0, the leftmost and the rightmost pixel; both must be there,
            // so the result is compared with 0x81 and not just with zero.
            EXPECT_EQ(columns & 0x81, 0x81) << c.name << " code " << int(code);
        }
    }
}

}  // namespace
