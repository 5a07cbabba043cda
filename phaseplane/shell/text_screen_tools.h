#pragma once
// Text-screen pieces shared by the help viewer and the title box: the double-line border, the
// drop shadow, saving and restoring the cells under a box, and waiting for a key. Columns
// and rows are 1-based.

#include "platform/console/console.h"
#include "platform/keyboard/keyboard.h"

namespace phaseplane {

// Light grey on black for the cells of columns x2 and x2 + 1 of rows y1..y2 and of row y2,
// columns x1..x2; the characters stay. A box (a, b)-(c, d) casts drawShadow(a+2, b+1, c+1, d+1).
void drawShadow(platform::Console& console, int x1, int y1, int x2, int y2);

// The characters and attributes of the rectangle, to be put back by restoreScreenRegion.
platform::SavedCells saveScreenRegion(const platform::Console& console, int x1, int y1, int x2,
                                      int y2);
void restoreScreenRegion(platform::Console& console, const platform::SavedCells& saved);

// Takes one whole key stroke (both halves of an extended key), so that nothing of it is left
// for the next screen.
void waitForKey(platform::Keyboard& keyboard);

// A double-line border on the outer cells of the rectangle; the inside is left as it is.
void drawDoubleBorder(platform::Console& console, int x1, int y1, int x2, int y2,
                      std::uint8_t attribute);

}  // namespace phaseplane
