#pragma once
// How menus look: the bar on the top row, a box of items under it, each item with its hot
// letter, its key text at the right and a mark for a submenu.

#include "platform/console/console.h"
#include "platform/tui/menu.h"

#include <vector>

namespace platform::tui {

// The first column of each bar item (each shown with a blank on either side).
std::vector<int> menuBarColumns(const std::vector<MenuItem>& items);
// The bar item at the column, or -1.
int menuBarItemAt(const std::vector<MenuItem>& items, int column);
void drawMenuBar(Console& console, const std::vector<MenuItem>& items, const CommandSet& commands,
                 int selected);

// The box for the items with its corner at (left, top), moved to fit the screen above the
// status line.
CellRect menuBoxFor(const std::vector<MenuItem>& items, int left, int top);
// The item on the box's row, or -1 (the frame, a separator).
int menuBoxItemAt(const CellRect& box, const std::vector<MenuItem>& items, int column, int row);
void drawMenuBox(Console& console, const CellRect& box, const std::vector<MenuItem>& items,
                 const CommandSet& commands, int selected);

}  // namespace platform::tui
