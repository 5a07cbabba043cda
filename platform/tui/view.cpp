/*
 * Shifts a view's rectangle, tests cells against it with the edges included, and by default leaves
 * events untouched.
 */
#include "platform/tui/view.h"

namespace platform::tui {

void View::moveBy(int columns, int rows) {
    bounds_.left += columns;
    bounds_.right += columns;
    bounds_.top += rows;
    bounds_.bottom += rows;
}

bool View::contains(int column, int row) const {
    return column >= bounds_.left && column <= bounds_.right && row >= bounds_.top &&
           row <= bounds_.bottom;
}

void View::handleEvent(Event&, Application&) {}

}  // namespace platform::tui
