#include "phaseplane/shell/text_screen_tools.h"

namespace phaseplane {

namespace {
constexpr std::uint8_t shadowAttribute = 0x07;
}

void drawShadow(platform::Console& console, int x1, int y1, int x2, int y2) {
    for (int row = y1; row <= y2; ++row) {
        console.setAttributeAt(x2, row, shadowAttribute);
        console.setAttributeAt(x2 + 1, row, shadowAttribute);
    }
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

void waitForKey(platform::Keyboard& keyboard) { keyboard.readKeyEvent(); }

}  // namespace phaseplane
