/*
 * Draws text cell by cell and can put a covered cell back. writeText strips the markers and picks
 * a glyph code and shift for each remaining character, and writeGlyph takes the code as given.
 * Both end in drawCell, which paints all the pixels of the cell, background included, so old text
 * needs no erasing first. saveCell and restoreCell bypass the font and copy pixel values from and
 * to the screen.
 */
#include "invlaplace/screen/text_writer.h"

namespace invlaplace {
namespace {

constexpr int cellWidth = 8;
// The characters that have small glyphs: "-", ".", "/" and the digits, at code - 43.
constexpr std::uint8_t firstSmall = '-';
constexpr std::uint8_t lastSmall = '9';
// "-" is 45 and gives glyph 2, "0" gives 5 and "9" gives 14, so the small glyphs fill codes 2 to
// 14 without a gap.
constexpr int smallGlyphOffset = 43;

bool isMarker(char c) { return c == '^' || c == '~'; }

// A character without a Greek form comes back unchanged, so a marker before it has no visible
// effect.
std::uint8_t greekGlyph(std::uint8_t c) {
    switch (c) {
        case 'f': return glyph::phi;
        case 'l': return glyph::lambda;
        case 't': return glyph::tau;
        case 'w': return glyph::omega;
        default: return c;
    }
}

}  // namespace

// The font's height must equal geometry.cellHeight: drawCell places rows by the first, saveCell
// and restoreCell by the second.
TextWriter::TextWriter(platform::GraphicsScreen& screen, ScreenGeometry geometry)
    : screen_(screen),
      geometry_(geometry),
      font_(geometry.twoColour ? ProgramFont::cga() : ProgramFont::ega()) {}

void TextWriter::writeText(int row, int column, std::uint8_t attribute, std::string_view text) {
    char marker = 0;
    for (char ch : text) {
        if (isMarker(ch)) {
            // A second marker in a row replaces the first, and one at the end of the text is
            // dropped.
            marker = ch;
            continue;
        }
        auto c = static_cast<std::uint8_t>(ch);
        std::uint8_t code = c;
        Shift shift = Shift::None;
        if (marker != 0) {
            if (c >= firstSmall && c <= lastSmall) {
                code = static_cast<std::uint8_t>(c - smallGlyphOffset);
                shift = marker == '^' ? Shift::Raised : Shift::Lowered;
            } else {
                code = greekGlyph(c);
            }
            // A marker serves one character only: "t^12" raises the 1 and leaves the 2 full size.
            marker = 0;
        }
        drawCell(row, column++, attribute, code, shift);
    }
}

void TextWriter::writeGlyph(int row, int column, std::uint8_t attribute, std::uint8_t code) {
    drawCell(row, column, attribute, code, Shift::None);
}

TextWriter::SavedCell TextWriter::saveCell(int row, int column) const {
    SavedCell saved{row, column, {}};
    // Cells count from 1 and pixels from 0: row 2, column 3 with 14-row cells starts at x = 16, y
    // = 14.
    const int x0 = (column - 1) * cellWidth;
    const int y0 = (row - 1) * geometry_.cellHeight;
    for (int r = 0; r < geometry_.cellHeight; ++r) {
        for (int b = 0; b < cellWidth; ++b) saved.pixels.push_back(screen_.pixel(x0 + b, y0 + r));
    }
    return saved;
}

void TextWriter::restoreCell(const SavedCell& saved) {
    const int x0 = (saved.column - 1) * cellWidth;
    const int y0 = (saved.row - 1) * geometry_.cellHeight;
    std::size_t i = 0;
    for (int r = 0; r < geometry_.cellHeight; ++r) {
        // The size check lets a SavedCell that was never filled restore nothing.
        for (int b = 0; b < cellWidth && i < saved.pixels.size(); ++b) {
            screen_.setPixel(x0 + b, y0 + r, saved.pixels[i++]);
        }
    }
}

void TextWriter::drawCell(int row, int column, std::uint8_t attribute, std::uint8_t code,
                          Shift shift) {
    const int height = font_.height();
    // The small glyphs sit low in the cell; raised, they move up by this many rows and the
    // rows below them stay blank.
    const int raise = shift == Shift::Raised ? (geometry_.twoColour ? 3 : 6) : 0;
    std::span<const std::uint8_t> rows = font_.glyph(code);
    const int x0 = (column - 1) * cellWidth;
    const int y0 = (row - 1) * height;
    // 0x4F splits into foreground 15 and background 4.
    std::uint8_t foreground = attribute & 0x0F;
    std::uint8_t background = attribute >> 4;
    if (geometry_.twoColour) {
        bool asIs = (attribute & 1) != 0;
        foreground = asIs ? 1 : 0;
        background = asIs ? 0 : 1;
    }
    for (int r = 0; r < height; ++r) {
        // In a 14-row cell a raised glyph shows its rows 6 to 13 in rows 0 to 7. The bound keeps
        // the index inside the glyph.
        std::uint8_t bits = r + raise < height ? rows[r + raise] : 0;
        for (int b = 0; b < cellWidth; ++b) {
            screen_.setPixel(x0 + b, y0 + r, (bits & (0x80 >> b)) ? foreground : background);
        }
    }
}

}  // namespace invlaplace
