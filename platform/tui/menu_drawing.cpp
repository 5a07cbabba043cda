/*
 * Lays out and paints the menu bar and the boxes below it, and maps screen cells back to item
 * indexes. Drawing and hit testing share one geometry: menuBarColumns serves both for the bar, and
 * the CellRect from menuBoxFor is passed to both for a box. Positions count from 1, and a change
 * to the spacing in one function has to be matched in its partners. Nothing is kept between calls.
 */
#include "platform/tui/menu_drawing.h"

#include "platform/console/boxes.h"
#include "platform/tui/colours.h"
#include "platform/tui/hot_text.h"

#include <algorithm>
#include <string>

namespace platform::tui {

namespace {

constexpr char submenuMark = '\x10';

struct ItemLook {
    std::uint8_t text, hot;
};

// For a disabled item the hot letter gets the colour of the rest of the text, so it does not stand
// out.
ItemLook lookOf(bool enabled, bool selected) {
    if (!enabled)
        return selected ? ItemLook{look::menuSelectedDisabled, look::menuSelectedDisabled}
                        : ItemLook{look::menuDisabled, look::menuDisabled};
    return selected ? ItemLook{look::menuSelected, look::menuSelectedHot}
                    : ItemLook{look::menuText, look::menuHot};
}

// Must reserve what drawMenuBox writes: a text 14 wide with the key "F3" needs 14 + 2 + 2 = 18
// cells, and the box around it is 22 wide.
int itemWidth(const MenuItem& item) {
    int width = hotTextWidth(item.text);
    if (!item.keyText.empty()) width += 2 + int(item.keyText.size());
    if (item.isSubmenu()) width += 2;
    return width;
}

}  // namespace

std::vector<int> menuBarColumns(const std::vector<MenuItem>& items) {
    std::vector<int> columns;
    int column = 2;
    for (const MenuItem& each : items) {
        columns.push_back(column);
        // The 2 is the blank on either side of the text. Texts 5 and 7 wide give columns 2 and 9,
        // with the letters themselves starting at 3 and 10.
        column += hotTextWidth(each.text) + 2;
    }
    return columns;
}

int menuBarItemAt(const std::vector<MenuItem>& items, int column) {
    const std::vector<int> columns = menuBarColumns(items);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (column >= columns[i] && column < columns[i] + hotTextWidth(items[i].text) + 2)
            return int(i);
    return -1;
}

void drawMenuBar(Console& console, const std::vector<MenuItem>& items, const CommandSet& commands,
                 int selected) {
    console.writeAt(1, 1, std::string(TextScreen::columns, ' '), look::menuText);
    const std::vector<int> columns = menuBarColumns(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemLook colours = lookOf(items[i].enabledIn(commands), int(i) == selected);
        const int width = hotTextWidth(items[i].text);
        console.writeAt(columns[i], 1, std::string(std::size_t(width + 2), ' '), colours.text);
        drawHotText(console, columns[i] + 1, 1, items[i].text, colours.text, colours.hot);
    }
}

CellRect menuBoxFor(const std::vector<MenuItem>& items, int left, int top) {
    int inner = 0;
    for (const MenuItem& each : items) inner = std::max(inner, itemWidth(each));
    const int width = inner + 4;
    const int height = int(items.size()) + 2;
    // The outer max wins, so a box too large for the screen still keeps its top left corner
    // visible. The lowest top allowed, rows - height, puts the bottom frame on the row just above
    // the last one.
    left = std::max(1, std::min(left, TextScreen::columns - width + 1));
    top = std::max(2, std::min(top, TextScreen::rows - height));
    return CellRect{left, top, left + width - 1, top + height - 1};
}

int menuBoxItemAt(const CellRect& box, const std::vector<MenuItem>& items, int column, int row) {
    if (column <= box.left || column >= box.right) return -1;
    // The first item is on the row under the top frame, so a box with top 2 has item 0 on row 3.
    const int index = row - box.top - 1;
    if (index < 0 || index >= int(items.size()) || items[std::size_t(index)].isSeparator())
        return -1;
    return index;
}

void drawMenuBox(Console& console, const CellRect& box, const std::vector<MenuItem>& items,
                 const CommandSet& commands, int selected) {
    fillRect(console, box, ' ', look::menuText);
    drawFrame(console, box, FrameLine::Single, look::menuText);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = box.top + 1 + int(i);
        const MenuItem& each = items[i];
        if (each.isSeparator()) {
            // Written over the frame's two sides, so the line joins them; the frame therefore has
            // to be drawn first.
            console.writeAt(box.left, row,
                            "\xC3" + std::string(std::size_t(box.width() - 2), '\xC4') + "\xB4",
                            look::menuText);
            continue;
        }
        const ItemLook colours = lookOf(each.enabledIn(commands), int(i) == selected);
        console.writeAt(box.left + 1, row, std::string(std::size_t(box.width() - 2), ' '),
                        colours.text);
        drawHotText(console, box.left + 2, row, each.text, colours.text, colours.hot);
        if (!each.keyText.empty())
            console.writeAt(box.right - 1 - int(each.keyText.size()), row, each.keyText,
                            colours.text);
        if (each.isSubmenu())
            console.writeAt(box.right - 2, row, std::string(1, submenuMark), colours.text);
    }
    castShadow(console, box, look::shadow);
}

}  // namespace platform::tui
