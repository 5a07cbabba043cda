#pragma once
// The fonts of the PC, generated at build time from Debian's font packages: three CP866
// bitmap fonts (8x8, 8x14, 8x16) and two stroked fonts ("triplex" and "small").

#include <cstdint>
#include <span>

namespace platform::fonts {

// 256 glyphs of `height` rows, one byte per row, most significant bit leftmost.
struct BitmapFont {
    int width;                           // always 8
    int height;                          // 8, 14 or 16
    std::span<const std::uint8_t> rows;  // 256 * height bytes

    std::span<const std::uint8_t> glyph(std::uint8_t code) const {
        return rows.subspan(static_cast<std::size_t>(code) * height, height);
    }
};

const BitmapFont& font8x8();
const BitmapFont& font8x14();
const BitmapFont& font8x16();

// A stroked glyph is a list of pen moves in font units: x grows to the right from the glyph's
// origin, y grows upwards from the baseline. A move with penDown = false starts a new stroke.
struct StrokeMove {
    std::int8_t x;
    std::int8_t y;
    bool penDown;
};

struct StrokedGlyph {
    std::int8_t advance;  // font units from this glyph's origin to the next one's
    std::span<const StrokeMove> moves;
};

struct StrokedFont {
    const char* name;
    // Font units from the baseline to the top of a capital letter, the highest point of any
    // glyph: text hung from a row stays at or below it.
    int capitalHeight;
    int descent;  // font units from the baseline down to the lowest point (positive)
    // Pixels per font unit at character size 4; size s scales by s/4.
    double pixelsPerUnitAtSize4;
    // Glyphs are drawn this much narrower than high: the Hershey faces are wider than the old
    // PC's stroked fonts, whose titles had to fit the width of the screen.
    double widthFactor;
    std::span<const StrokedGlyph> glyphs;  // 256 entries; a code without a glyph has advance 0

    // Codes 32..254 all have glyphs; other codes fall back to the glyph of '?'.
    const StrokedGlyph& glyph(std::uint8_t code) const;
};

const StrokedFont& triplexFont();
const StrokedFont& smallFont();

}  // namespace platform::fonts
