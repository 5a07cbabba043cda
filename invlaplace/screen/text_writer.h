#pragma once
// All text of the program in graphics mode: 8-pixel cells on a fixed 80x25 grid, drawn
// straight into the graphics screen with the program's font, whatever viewport the drawing
// library has set. "^" before a character raises it, "~" lowers it: digits, "-", "." and "/"
// become the small glyphs, "f", "l", "t", "w" become φ, λ, τ, ω; markers take no cell.

#include "invlaplace/screen/program_font.h"
#include "platform/video/display.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace invlaplace {

// The two screens the program knows: 640x350 in 16 colours with 14-row cells, and 640x200 in
// black and white with 8-row cells.
struct ScreenGeometry {
    bool twoColour = false;
    int cellHeight = 14;
    int height() const { return 25 * cellHeight; }
    static ScreenGeometry ega() { return {false, 14}; }
    static ScreenGeometry cga() { return {true, 8}; }
};

// A text attribute: background colour in the high nibble, foreground in the low one. On the
// black-and-white screen only bit 0 counts: 1 draws the glyph as is, 0 inverted.
class TextWriter {
public:
    TextWriter(platform::GraphicsScreen& screen, ScreenGeometry geometry);

    // Row and column are 1-based cells of the 80x25 grid.
    void writeText(int row, int column, std::uint8_t attribute, std::string_view text);
    // One cell with the glyph of the code as it stands (no markers).
    void writeGlyph(int row, int column, std::uint8_t attribute, std::uint8_t code);

    // The pixels of one cell, to put back what a passing mark covered.
    struct SavedCell {
        int row = 0;
        int column = 0;
        std::vector<std::uint8_t> pixels;
    };
    SavedCell saveCell(int row, int column) const;
    void restoreCell(const SavedCell& saved);

private:
    enum class Shift { None, Raised, Lowered };
    void drawCell(int row, int column, std::uint8_t attribute, std::uint8_t code, Shift shift);

    platform::GraphicsScreen& screen_;
    ScreenGeometry geometry_;
    const ProgramFont& font_;
};

}  // namespace invlaplace
