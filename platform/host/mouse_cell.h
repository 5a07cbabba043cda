#pragma once
// The mouse pointer in text mode: the cell under it in inverted colours, as the mouse driver
// drew it for a program that uses the mouse.

#include "platform/video/display.h"

namespace platform {

// Inverts the colours of the text cell at (row, column), counted from 1, in a rendered text
// picture; an empty picture is left as it is.
void invertTextCell(Display::Picture& picture, int row, int column);

}  // namespace platform
