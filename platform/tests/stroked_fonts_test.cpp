// The stroked fonts: coverage of CP866, metrics, and sheets of all glyphs to look at.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/fonts/fonts.h"

namespace {

using platform::fonts::StrokedFont;
using platform::fonts::StrokedGlyph;
using platform::fonts::StrokeMove;

// The name labels failures and becomes part of the sheet's file name. The font is held as a
// function, so it is fetched when a test runs and not while the table is initialised.
struct FontCase {
    const char* name;
    const StrokedFont& (*font)();
    int textHeightAtSize4;
};

// The tests below loop over this table, so a font added here is held to the same rules.
const FontCase allFonts[] = {
    {"triplex", platform::fonts::triplexFont, 32},
    {"small", platform::fonts::smallFont, 16},
};

// A grey picture, 0 = ink, 255 = paper.
struct Picture {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;

    // The cast comes before the product so that the size is not computed in int.
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 255) {}

    // Points outside are dropped, so a stroke may run over the picture's edge without writing
    // outside the pixels.
    void plot(int x, int y, std::uint8_t shade) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            pixels[static_cast<std::size_t>(y) * width + x] = shade;
    }

    // Steps along the longer side, one pixel at a time, so the line has no gaps. From (0, 0) to
    // (4, 2) there are 4 steps and the points (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
    void line(int x0, int y0, int x1, int y1, std::uint8_t shade) {
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            // A line of no length has 0 steps; t is then set to 0 to avoid 0 / 0, and one dot is
            // drawn.
            const double t = steps == 0 ? 0 : static_cast<double>(i) / steps;
            plot(static_cast<int>(std::lround(x0 + t * (x1 - x0))),
                 static_cast<int>(std::lround(y0 + t * (y1 - y0))), shade);
        }
    }

    bool writePng(const std::string& file) const {
        // libpng's simplified writer wants the structure zeroed and the version set before use.
        // With one grey byte per pixel the row stride equals the width, and no colour map is
        // needed.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = PNG_FORMAT_GRAY;
        return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), width, nullptr);
    }
};

// Draws a glyph with its origin at (x, y) of the picture (y grows downwards there).
void drawGlyph(Picture& picture, const StrokedGlyph& glyph, int x, int y, double scale) {
    int penX = x;
    int penY = y;
    // Each move names a point measured from the glyph's origin, not from the last point. With
    // scale 2 and the origin at (8, 100), the move (3, 5) goes to (14, 90). With the pen up only
    // the position changes.
    for (const StrokeMove& move : glyph.moves) {
        const int toX = x + static_cast<int>(std::lround(move.x * scale));
        const int toY = y - static_cast<int>(std::lround(move.y * scale));
        if (move.penDown) picture.line(penX, penY, toX, toY, 0);
        penX = toX;
        penY = toY;
    }
}

// Codes 0 to 31 and 255 are left out: they have no glyph of their own and are tested as fallbacks.
std::vector<int> coveredCodes() {
    std::vector<int> codes;
    for (int code = 32; code <= 254; ++code) codes.push_back(code);
    return codes;
}

// Turns the moves into strings such as "3,-2d", which std::set can order and compare without
// StrokeMove having operators for it.
std::vector<std::string> movesText(const StrokedGlyph& glyph) {
    std::vector<std::string> text;
    for (const StrokeMove& m : glyph.moves)
        text.push_back(std::to_string(m.x) + "," + std::to_string(m.y) + (m.penDown ? "d" : "u"));
    return text;
}

TEST(StrokedFonts, EveryCoveredCodeHasStrokesAndAnAdvance) {
    for (const FontCase& c : allFonts) {
        const StrokedFont& font = c.font();
        for (int code : coveredCodes()) {
            const StrokedGlyph& glyph = font.glyphs[code];
            EXPECT_GT(glyph.advance, 0) << c.name << " code " << code;
            // A space draws nothing but must still move the text along, so its advance is checked
            // above first.
            if (code == ' ') {
                EXPECT_TRUE(glyph.moves.empty()) << c.name;
                continue;
            }
            // An assertion, not an expectation: front() below must not be called on an empty list.
            ASSERT_FALSE(glyph.moves.empty()) << c.name << " code " << code;
            // The first move must only place the pen. Were it down, drawGlyph would draw a line
            // from the origin to the glyph's first point.
            EXPECT_FALSE(glyph.moves.front().penDown) << c.name << " code " << code;
            EXPECT_TRUE(std::any_of(glyph.moves.begin(), glyph.moves.end(),
                                    [](const StrokeMove& m) { return m.penDown; }))
                << c.name << " code " << code;
        }
    }
}

// Text hung from a row never reaches above it: no glyph rises over the capitals.
TEST(StrokedFonts, GlyphsStayWithinCapitalsAndDescent) {
    for (const FontCase& c : allFonts) {
        const StrokedFont& font = c.font();
        // The tests index the table by character code, so it needs an entry for each of the 256
        // byte values.
        EXPECT_EQ(font.glyphs.size(), 256u);
        for (int code : coveredCodes()) {
            for (const StrokeMove& m : font.glyphs[code].moves) {
                EXPECT_LE(m.y, font.capitalHeight) << c.name << " code " << code;
                // The descent is a positive distance, while points below the baseline have
                // negative y, hence the minus sign.
                EXPECT_GE(m.y, -font.descent) << c.name << " code " << code;
                // One unit of overhang is allowed on either side of the advance.
                EXPECT_GE(m.x, -1) << c.name << " code " << code;
                EXPECT_LE(m.x, font.glyphs[code].advance + 1) << c.name << " code " << code;
            }
        }
    }
}

TEST(StrokedFonts, CodesWithoutAGlyphFallBackToQuestionMark) {
    for (const FontCase& c : allFonts) {
        const StrokedFont& font = c.font();
        // Addresses are compared, so the fallback must be the question mark's own entry, not
        // merely an equal glyph. Codes 31 and 255 lie just outside the covered range.
        const StrokedGlyph* question = &font.glyphs['?'];
        for (int code : {0, 1, 13, 31, 255})
            EXPECT_EQ(&font.glyph(static_cast<std::uint8_t>(code)), question)
                << c.name << " code " << code;
        EXPECT_EQ(&font.glyph('A'), &font.glyphs['A']) << c.name;
        EXPECT_EQ(&font.glyph(0x9F), &font.glyphs[0x9F]) << c.name;
    }
}

TEST(StrokedFonts, TextHeightAtSize4IsAsChosen) {
    for (const FontCase& c : allFonts) {
        const StrokedFont& font = c.font();
        // The full height of a line, from the top of the capitals to the bottom of the descent,
        // turned from font units into pixels. Half a pixel either way is accepted.
        const double height = (font.capitalHeight + font.descent) * font.pixelsPerUnitAtSize4;
        EXPECT_NEAR(height, c.textHeightAtSize4, 0.5) << c.name;
        EXPECT_GT(font.capitalHeight, 0) << c.name;
    }
}

// A letter mapped twice, or a capital left without its breve, shows as two equal glyphs.
TEST(StrokedFonts, CyrillicLettersAreDistinct) {
    // The letters lie in two runs of CP866, with shades and box drawing from 0xB0 to 0xDF between
    // them. The second run ends with the accented pairs at 0xF0 to 0xF7.
    std::vector<int> letters;
    for (int code = 0x80; code <= 0xAF; ++code) letters.push_back(code);
    for (int code = 0xE0; code <= 0xF7; ++code) letters.push_back(code);
    for (const FontCase& c : allFonts) {
        const StrokedFont& font = c.font();
        std::set<std::vector<std::string>> shapes;
        for (int code : letters)
            EXPECT_TRUE(shapes.insert(movesText(font.glyphs[code])).second)
                << c.name << " code " << code;
    }
}

// A glyph without moves gives 127, which counts as not descending. Moves with the pen up count
// too.
int lowestPoint(const StrokedGlyph& glyph) {
    int lowest = 127;
    for (const StrokeMove& m : glyph.moves) lowest = std::min<int>(lowest, m.y);
    return lowest;
}

// Only Д, Ц, Щ and the small д р у ф ц щ reach below the baseline: a shifted or mixed-up
// mapping of the Hershey order breaks this at once.
TEST(StrokedFonts, CyrillicDescendersSitOnTheRightLetters) {
    const std::set<int> withDescender = {0x84, 0x96, 0x99, 0xA4, 0xE0, 0xE3, 0xE4, 0xE6, 0xE9};
    std::vector<int> letters;
    for (int code = 0x80; code <= 0xAF; ++code) letters.push_back(code);
    // Stops at 0xEF: the accented pairs from 0xF0 on are not part of this check.
    for (int code = 0xE0; code <= 0xEF; ++code) letters.push_back(code);
    for (const FontCase& c : allFonts) {
        const StrokedFont& font = c.font();
        for (int code : letters) {
            // One unit below the baseline is let pass as part of a letter's shape; a descender has
            // to reach -2 or lower.
            const bool descends = lowestPoint(font.glyphs[code]) < -1;
            EXPECT_EQ(descends, withDescender.count(code) == 1) << c.name << " code " << code;
        }
    }
}

// The highest point of the strokes that come down to the baseline: a letter without its marks.
int bodyHeight(const StrokedGlyph& glyph) {
    int height = 0;
    int strokeLow = 127;
    int strokeHigh = -128;
    // Closes the stroke gathered so far. It counts only if it touches the baseline, so a breve
    // hovering above the letter is ignored. An empty stroke has its low at 127 and is ignored as
    // well, which makes the call before the first move harmless.
    auto endStroke = [&] {
        if (strokeLow <= 0) height = std::max(height, strokeHigh);
        strokeLow = 127;
        strokeHigh = -128;
    };
    for (const StrokeMove& m : glyph.moves) {
        if (!m.penDown) endStroke();
        strokeLow = std::min<int>(strokeLow, m.y);
        strokeHigh = std::max<int>(strokeHigh, m.y);
    }
    // No move with the pen up follows the last stroke, so it has to be closed here.
    endStroke();
    return height;
}

// A breve or diaeresis is flattened under the top of the capitals, not the whole letter
// shrunk: Й, Ё, Ї and Ў stay nearly as tall as the other capitals.
TEST(StrokedFonts, AccentedCapitalsKeepMostOfTheirHeight) {
    for (const FontCase& c : allFonts) {
        const StrokedFont& font = c.font();
        // Four fifths of the capital height, kept in whole numbers. For capitals of 21 units a
        // body of 17 passes, as 85 >= 84, and one of 16 fails with 80.
        for (int code : {0x89, 0xF0, 0xF4, 0xF6})
            EXPECT_GE(5 * bodyHeight(font.glyphs[code]), 4 * font.capitalHeight)
                << c.name << " code " << code;
    }
}

// Box-drawing glyphs share one advance and reach the cell's edges, so that rows join.
TEST(StrokedFonts, BoxLinesJoinTheirNeighbours) {
    for (const FontCase& c : allFonts) {
        const StrokedFont& font = c.font();
        const int advance = font.glyphs[0xC5].advance;
        for (int code = 0xB0; code <= 0xDF; ++code)
            EXPECT_EQ(font.glyphs[code].advance, advance) << c.name << " code " << code;
        // Gives left, right, bottom and top, in that order; the checks below index by it.
        auto extent = [&](int code) {
            int left = 127, right = -128, bottom = 127, top = -128;
            for (const StrokeMove& m : font.glyphs[code].moves) {
                left = std::min<int>(left, m.x);
                right = std::max<int>(right, m.x);
                bottom = std::min<int>(bottom, m.y);
                top = std::max<int>(top, m.y);
            }
            return std::vector<int>{left, right, bottom, top};
        };
        // The double cross reaches all four sides, so its extent serves as the cell's edges for
        // the other pieces.
        const std::vector<int> cross = extent(0xCE);  // ╬
        EXPECT_EQ(cross[0], 0) << c.name;
        EXPECT_EQ(cross[1], advance) << c.name;
        EXPECT_EQ(extent(0xC4)[0], 0) << c.name;  // ─
        EXPECT_EQ(extent(0xC4)[1], advance) << c.name;
        EXPECT_EQ(extent(0xB3)[2], cross[2]) << c.name;  // │
        EXPECT_EQ(extent(0xB3)[3], cross[3]) << c.name;
        EXPECT_EQ(extent(0xC9)[1], advance) << c.name;                    // ╔ goes right
        EXPECT_EQ(extent(0xC9)[2], cross[2]) << c.name;                   // and down
        EXPECT_GT(extent(0xC9)[3], (cross[2] + cross[3]) / 2) << c.name;  // not up
    }
}

// Sheets of all glyphs, 16 to a row from code 32, for a person to look at.
TEST(StrokedFonts, WriteGlyphSheets) {
    constexpr double scale = 2.0;
    constexpr int cell = 80;
    for (const FontCase& c : allFonts) {
        const StrokedFont& font = c.font();
        // 14 rows of 16 cells hold the 224 codes from 32 to 255. Code 65 stands in column 1 and
        // row 65 / 16 - 2 = 2, so its corner is at (80, 160).
        Picture sheet(16 * cell, 14 * cell);
        for (int code = 32; code < 256; ++code) {
            const int x = (code % 16) * cell;
            const int y = (code / 16 - 2) * cell;
            // The grid and the baseline are drawn pale and before the glyph, so that the ink lies
            // on top of them.
            sheet.line(x, y, x + cell - 1, y, 200);
            sheet.line(x, y, x, y + cell - 1, 200);
            const int originX = x + 8;
            const int baseline = y + 12 + static_cast<int>(font.capitalHeight * scale);
            const int advance = static_cast<int>(std::lround(font.glyphs[code].advance * scale));
            sheet.line(originX, baseline, originX + advance, baseline, 220);
            // Fetched through glyph(), so code 255 shows the question mark it falls back to.
            drawGlyph(sheet, font.glyph(static_cast<std::uint8_t>(code)), originX, baseline, scale);
        }
        // The sheets go to the current folder, one per font, such as stroked_triplex.png.
        EXPECT_TRUE(sheet.writePng(std::string("stroked_") + c.name + ".png")) << c.name;
    }
}

}  // namespace
