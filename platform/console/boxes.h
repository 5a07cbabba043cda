#pragma once
// Boxes on the text screen: filled rectangles, single and double frames, and the drop shadow
// that pop-ups cast. Columns and rows are 1-based screen cells; what lies off the screen is
// left out.

#include "platform/console/console.h"

#include <cstdint>

namespace platform {

enum class FrameLine { Single, Double };

// Every cell of the rectangle becomes the character in the attribute.
void fillRect(Console& console, CellRect rect, char character, std::uint8_t attribute);

// A frame on the outer cells of the rectangle; the inside is left as it is.
void drawFrame(Console& console, CellRect rect, FrameLine line, std::uint8_t attribute);

// The attribute (the characters stay) for the cells of columns right and right + 1 of rows
// top..bottom and of row bottom, columns left..right. A box (a, b)-(c, d) casts the shadow
// drawShadow({a + 2, b + 1, c + 1, d + 1}); castShadow does exactly that.
inline constexpr std::uint8_t shadowAttribute = 0x07;
void drawShadow(Console& console, CellRect rect, std::uint8_t attribute = shadowAttribute);
void castShadow(Console& console, CellRect box, std::uint8_t attribute = shadowAttribute);

}  // namespace platform
