/*
 * Draws boxes by turning each shape into rows of text for writeAt or into attribute changes cell
 * by cell. Fills and frames replace characters and attributes together, while shadows change
 * attributes only. A shadow therefore has to be cast after what lies beneath it is written, or the
 * later writes cover it.
 */
#include "platform/console/boxes.h"

#include <string>

namespace platform {

namespace {

struct FrameCharacters {
    char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};

// The box-drawing characters of CP866.
constexpr FrameCharacters singleLine{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
constexpr FrameCharacters doubleLine{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};

}  // namespace

void fillRect(Console& console, CellRect rect, char character, std::uint8_t attribute) {
    // A negative width cast to size_t would ask for a huge string; a negative height just runs no
    // rows.
    if (rect.width() <= 0) return;
    const std::string row(std::size_t(rect.width()), character);
    for (int y = rect.top; y <= rect.bottom; ++y) console.writeAt(rect.left, y, row, attribute);
}

void drawFrame(Console& console, CellRect rect, FrameLine line, std::uint8_t attribute) {
    // A width of 1 would make the inner width -1; a width of 2 leaves it empty, which is fine.
    if (rect.width() < 2 || rect.height() < 2) return;
    const FrameCharacters& c = line == FrameLine::Double ? doubleLine : singleLine;
    const std::string across(std::size_t(rect.width() - 2), c.horizontal);
    const std::string side(1, c.vertical);
    console.writeAt(rect.left, rect.top, c.topLeft + across + c.topRight, attribute);
    for (int row = rect.top + 1; row < rect.bottom; ++row) {
        console.writeAt(rect.left, row, side, attribute);
        console.writeAt(rect.right, row, side, attribute);
    }
    console.writeAt(rect.left, rect.bottom, c.bottomLeft + across + c.bottomRight, attribute);
}

void drawShadow(Console& console, CellRect rect, std::uint8_t attribute) {
    for (int row = rect.top; row <= rect.bottom; ++row) {
        console.setAttributeAt(rect.right, row, attribute);
        console.setAttributeAt(rect.right + 1, row, attribute);
    }
    for (int column = rect.left; column <= rect.right; ++column)
        console.setAttributeAt(column, rect.bottom, attribute);
}

void castShadow(Console& console, CellRect box, std::uint8_t attribute) {
    // Box (10, 5)-(20, 8) gives (12, 6)-(21, 9): columns 21 and 22 of rows 6 to 9, and row 9 from
    // column 12.
    drawShadow(console, {box.left + 2, box.top + 1, box.right + 1, box.bottom + 1}, attribute);
}

}  // namespace platform
