#pragma once
// The program's own screen fonts: the CP866 glyphs of the PC with a few positions of their own
// (small digits, minus and point for indices and axis numbers, the Greek letters of the
// formula, arrows, the "less or equal" sign, the root sign and the mark of a typed space).

#include <cstdint>
#include <span>
#include <vector>

namespace invlaplace {

// Codes of the program's own glyphs.
namespace glyph {
inline constexpr std::uint8_t emptyCell = 0;
inline constexpr std::uint8_t smallMinus = 2;
inline constexpr std::uint8_t smallPoint = 3;
inline constexpr std::uint8_t blank = 4;
inline constexpr std::uint8_t smallZero = 5;  // small digits 0..9 are 5..14
inline constexpr std::uint8_t phi = 28;
inline constexpr std::uint8_t lambda = 29;
inline constexpr std::uint8_t tau = 30;
inline constexpr std::uint8_t omega = 31;
inline constexpr std::uint8_t arrowUp = 0x18;
inline constexpr std::uint8_t arrowDown = 0x19;
inline constexpr std::uint8_t arrowRight = 0x1A;
inline constexpr std::uint8_t arrowLeft = 0x1B;
inline constexpr std::uint8_t lessOrEqual = 0xF3;
inline constexpr std::uint8_t squareRoot = 0xFB;
inline constexpr std::uint8_t spaceMark = 0xFF;
}  // namespace glyph

class ProgramFont {
public:
    // 8 pixels wide, `height` rows (14 or 8), one byte per row, leftmost pixel in bit 7.
    static const ProgramFont& ega();  // 8x14
    static const ProgramFont& cga();  // 8x8

    int height() const { return height_; }
    std::span<const std::uint8_t> glyph(std::uint8_t code) const {
        return {rows_.data() + static_cast<std::size_t>(code) * height_,
                static_cast<std::size_t>(height_)};
    }

private:
    explicit ProgramFont(int height);
    int height_;
    std::vector<std::uint8_t> rows_;
};

}  // namespace invlaplace
