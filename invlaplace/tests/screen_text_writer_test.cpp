/*
 * Checks that TextWriter puts the right glyph into the right cell, by reading pixels back and
 * comparing them with the rows of ProgramFont. The WriterTest cases run twice, on the 14-row EGA
 * cells and on the 8-row two-colour CGA cells. SetUp fills the screen with a colour that the tests
 * do not write, so a cell that was left alone can be told from a blank one. The last test looks at
 * the fonts themselves, whose small digits must leave room for being raised.
 */
#include "invlaplace/screen/program_font.h"
#include "invlaplace/screen/text_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace invlaplace {
namespace {

// One line of cells as text, one character per pixel: '#' foreground, '.' background.
class WriterTest : public ::testing::TestWithParam<ScreenGeometry> {
protected:
    void SetUp() override {
        // Colour 9 occurs in none of the attributes used below, so a pixel that still reads 9 was
        // not touched.
        screen_.resize(640, GetParam().height());
        screen_.clear(9);
    }

    int ch() const { return GetParam().cellHeight; }

    // The glyph rows shown in the cell, reading `ink` as set bits.
    std::vector<std::uint8_t> cellRows(int row, int column, std::uint8_t ink) const {
        // Rows and columns count from 1: cell (3, 10) starts at x = 72 and y = two cell heights.
        // The leftmost pixel becomes bit 0x80, as in the font's rows.
        std::vector<std::uint8_t> rows;
        for (int r = 0; r < ch(); ++r) {
            std::uint8_t bits = 0;
            for (int b = 0; b < 8; ++b) {
                if (screen_.pixel((column - 1) * 8 + b, (row - 1) * ch() + r) == ink) {
                    bits |= 0x80 >> b;
                }
            }
            rows.push_back(bits);
        }
        return rows;
    }

    std::vector<std::uint8_t> glyphRows(std::uint8_t code, int raise = 0) const {
        const ProgramFont& font = GetParam().twoColour ? ProgramFont::cga() : ProgramFont::ega();
        auto glyph = font.glyph(code);
        std::vector<std::uint8_t> rows;
        // Raising moves the glyph up inside its cell: screen row r shows glyph row r + raise, and
        // the rows left free at the bottom are blank. With 14 rows and a raise of 6, rows 0..7
        // show glyph rows 6..13.
        for (int r = 0; r < ch(); ++r) rows.push_back(r + raise < ch() ? glyph[r + raise] : 0);
        return rows;
    }

    // Yellow on blue; on the black-and-white screen a glyph drawn as is.
    std::uint8_t attr() const { return GetParam().twoColour ? 0x01 : 0x1E; }
    // The foreground that attr() yields: the low four bits of 0x1E are 14. Change the two
    // together.
    std::uint8_t ink() const { return GetParam().twoColour ? 1 : 14; }
    int raise() const { return GetParam().twoColour ? 3 : 6; }

    platform::GraphicsScreen screen_;
};

TEST_P(WriterTest, PlainTextOneCellEach) {
    TextWriter writer(screen_, GetParam());
    writer.writeText(3, 10, attr(), "Ab");
    EXPECT_EQ(cellRows(3, 10, ink()), glyphRows('A'));
    EXPECT_EQ(cellRows(3, 11, ink()), glyphRows('b'));
    // Neighbouring cells untouched.
    EXPECT_EQ(screen_.pixel(8 * 8 + 7, 2 * ch()), 9);
    // The first pixel of column 12; the pixel checked before it is the last one of column 9.
    EXPECT_EQ(screen_.pixel(11 * 8, 2 * ch()), 9);
}

TEST_P(WriterTest, RaisedDigitsTakeACellEachAndSitHigh) {
    TextWriter writer(screen_, GetParam());
    // Six characters make four cells, because a marker takes no cell of its own.
    writer.writeText(5, 1, attr(), "t^1^2x");
    EXPECT_EQ(cellRows(5, 1, ink()), glyphRows('t'));
    EXPECT_EQ(cellRows(5, 2, ink()), glyphRows(glyph::smallZero + 1, raise()));
    EXPECT_EQ(cellRows(5, 3, ink()), glyphRows(glyph::smallZero + 2, raise()));
    EXPECT_EQ(cellRows(5, 4, ink()), glyphRows('x'));
}

TEST_P(WriterTest, LoweredIndicesAndSpaces) {
    TextWriter writer(screen_, GetParam());
    writer.writeText(2, 1, attr(), "a~1~0  =");
    EXPECT_EQ(cellRows(2, 2, ink()), glyphRows(glyph::smallZero + 1));
    EXPECT_EQ(cellRows(2, 3, ink()), glyphRows(glyph::smallZero));
    EXPECT_EQ(cellRows(2, 4, ink()), glyphRows(' '));
    EXPECT_EQ(cellRows(2, 6, ink()), glyphRows('='));
    EXPECT_EQ(screen_.pixel(6 * 8, ch()), 9);  // six cells in all
    // The characters minus, point and slash have small signs too; the slash gives an empty cell.
    writer.writeText(4, 1, attr(), "~-~.~/");
    EXPECT_EQ(cellRows(4, 1, ink()), glyphRows(glyph::smallMinus));
    EXPECT_EQ(cellRows(4, 2, ink()), glyphRows(glyph::smallPoint));
    EXPECT_EQ(cellRows(4, 3, ink()), glyphRows(glyph::blank));
}

TEST_P(WriterTest, MarkersMakeGreekLettersAndLeaveOtherCharactersAlone) {
    TextWriter writer(screen_, GetParam());
    // Before f, l, t and w both markers give the same unshifted Greek letter. Before x the marker
    // vanishes and the letter is drawn as usual.
    writer.writeText(1, 1, attr(), "~f^l~t^w^x~~2");
    EXPECT_EQ(cellRows(1, 1, ink()), glyphRows(glyph::phi));
    EXPECT_EQ(cellRows(1, 2, ink()), glyphRows(glyph::lambda));
    EXPECT_EQ(cellRows(1, 3, ink()), glyphRows(glyph::tau));
    EXPECT_EQ(cellRows(1, 4, ink()), glyphRows(glyph::omega));
    EXPECT_EQ(cellRows(1, 5, ink()), glyphRows('x'));
    // A marker after a marker is a marker again.
    EXPECT_EQ(cellRows(1, 6, ink()), glyphRows(glyph::smallZero + 2));
    EXPECT_EQ(screen_.pixel(6 * 8, 0), 9);
}

TEST_P(WriterTest, AttributeColours) {
    TextWriter writer(screen_, GetParam());
    // A blank shows pure background, so one pixel tells the colour: 0x4F has background 4 and 0x30
    // has background 3.
    writer.writeText(1, 1, 0x4F, " ");
    writer.writeText(1, 2, 0x30, " ");
    if (GetParam().twoColour) {
        EXPECT_EQ(screen_.pixel(0, 0), 0);  // bit 0 set: as is
        EXPECT_EQ(screen_.pixel(8, 0), 1);  // bit 0 clear: inverted
    } else {
        EXPECT_EQ(screen_.pixel(0, 0), 4);
        EXPECT_EQ(screen_.pixel(8, 0), 3);
    }
}

// Saving copies the cell's pixels before the question mark replaces them, so Q must return whole.
TEST_P(WriterTest, SavedCellComesBack) {
    TextWriter writer(screen_, GetParam());
    writer.writeText(7, 7, attr(), "Q");
    TextWriter::SavedCell saved = writer.saveCell(7, 7);
    writer.writeText(7, 7, attr(), "?");
    writer.restoreCell(saved);
    EXPECT_EQ(cellRows(7, 7, ink()), glyphRows('Q'));
}

INSTANTIATE_TEST_SUITE_P(Screens, WriterTest,
                         ::testing::Values(ScreenGeometry::ega(), ScreenGeometry::cga()),
                         [](const auto& info) { return info.param.twoColour ? "Cga" : "Ega"; });

TEST(ProgramFont, OwnGlyphsStandWhereTheTextsExpectThem) {
    for (const ProgramFont* font : {&ProgramFont::ega(), &ProgramFont::cga()}) {
        auto inked = [&](std::uint8_t code) {
            for (std::uint8_t row : font->glyph(code)) {
                if (row != 0) return true;
            }
            return false;
        };
        // Three different codes that look alike on the screen: none has a set pixel.
        EXPECT_FALSE(inked(glyph::emptyCell));
        EXPECT_FALSE(inked(glyph::blank));
        EXPECT_FALSE(inked(' '));
        for (std::uint8_t code :
             {glyph::smallMinus, glyph::smallPoint, glyph::phi, glyph::lambda, glyph::tau,
              glyph::omega, glyph::arrowUp, glyph::arrowDown, glyph::arrowLeft, glyph::arrowRight,
              glyph::lessOrEqual, glyph::squareRoot, glyph::spaceMark}) {
            EXPECT_TRUE(inked(code)) << int(code);
        }
        // Small digits: distinct, and blank in the rows a raise brings up from below.
        const int raise = font->height() == 14 ? 6 : 3;
        for (int d = 0; d < 10; ++d) {
            auto digit = font->glyph(static_cast<std::uint8_t>(glyph::smallZero + d));
            // A raised digit loses its top rows, 6 of 14 or 3 of 8, so ink there would be cut off.
            for (int r = 0; r < raise; ++r) EXPECT_EQ(digit[r], 0) << d;
            // Comparing with the smaller digits alone covers each pair once.
            for (int e = 0; e < d; ++e) {
                auto other = font->glyph(static_cast<std::uint8_t>(glyph::smallZero + e));
                EXPECT_FALSE(std::equal(digit.begin(), digit.end(), other.begin())) << d << e;
            }
        }
        // The CP866 letters stay as the PC has them.
        auto a = font->glyph(0x80);  // А
        EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](std::uint8_t r) { return r != 0; }));
    }
}

}  // namespace
}  // namespace invlaplace
