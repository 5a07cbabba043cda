/*
 * Draws shadows and borders straight into the cells of the text screen, and hands saving,
 * restoring and key reading on to the platform. Nothing is kept between calls: the caller holds
 * the SavedCells, and must take them before it draws over the region.
 */
#include "phaseplane/shell/text_screen_tools.h"

#include <string>

namespace phaseplane {

namespace {

constexpr std::uint8_t shadowAttribute = 0x07;

// The double-line box characters of CP866.
namespace box {
constexpr char topLeft = char(201), horizontal = char(205), topRight = char(187),
               vertical = char(186), bottomLeft = char(200), bottomRight = char(188);
}  // namespace box

}  // namespace

void drawShadow(platform::Console& console, int x1, int y1, int x2, int y2) {
    for (int row = y1; row <= y2; ++row) {
        console.setAttributeAt(x2, row, shadowAttribute);
        console.setAttributeAt(x2 + 1, row, shadowAttribute);
    }
    // This row includes the corner cell (x2, y2) already set above; writing the same attribute
    // twice changes nothing.
    for (int column = x1; column <= x2; ++column) {
        console.setAttributeAt(column, y2, shadowAttribute);
    }
}

platform::SavedCells saveScreenRegion(const platform::Console& console, int x1, int y1, int x2,
                                      int y2) {
    return console.saveRegion({x1, y1, x2, y2});
}

void restoreScreenRegion(platform::Console& console, const platform::SavedCells& saved) {
    console.restoreRegion(saved);
}

void drawDoubleBorder(platform::Console& console, int x1, int y1, int x2, int y2,
                      std::uint8_t attribute) {
    // The run between the corners: columns 5 to 10 need four characters. x2 must be greater than
    // x1, because a negative count would turn into a huge std::size_t.
    const std::string line(std::size_t(x2 - x1 - 1), box::horizontal);
    const std::string side(1, box::vertical);
    console.writeAt(x1, y1, box::topLeft + line + box::topRight, attribute);
    // Only the rows strictly between the corners; when y2 is y1 + 1 there are none and the two
    // horizontal lines meet.
    for (int row = y1 + 1; row < y2; ++row) {
        console.writeAt(x1, row, side, attribute);
        console.writeAt(x2, row, side, attribute);
    }
    console.writeAt(x1, y2, box::bottomLeft + line + box::bottomRight, attribute);
}

void waitForKey(platform::Keyboard& keyboard) { keyboard.readKeyEvent(); }

}  // namespace phaseplane
