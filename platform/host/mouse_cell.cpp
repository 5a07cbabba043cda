/*
 * Inverts one text cell of a rendered picture in place; a second call on the same cell restores
 * it.
 */
#include "platform/host/mouse_cell.h"

#include <cstddef>

namespace platform {

void invertTextCell(Display::Picture& picture, int row, int column) {
    if (picture.width <= 0) return;
    // The cell's size follows from the picture's, whatever the text mode's font height.
    const int cellWidth = picture.width / TextScreen::columns;
    const int cellHeight = picture.height / TextScreen::rows;
    const int left = (column - 1) * cellWidth;
    const int top = (row - 1) * cellHeight;
    for (int y = top; y < top + cellHeight; ++y)
        for (int x = left; x < left + cellWidth; ++x)
            picture.argb[static_cast<std::size_t>(y) * picture.width + x] ^= 0x00FFFFFFu;
}

}  // namespace platform
