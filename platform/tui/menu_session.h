#pragma once
// The menu while it is open: the bar with an item selected and the boxes opened from it.
// Arrows, Enter, Esc, hot letters (Alt with a bar item's letter from anywhere) and the mouse
// move through it; it ends with the chosen command, or 0 when the menu is left.

#include "platform/console/console.h"
#include "platform/tui/event.h"
#include "platform/tui/menu.h"

#include <optional>
#include <vector>

namespace platform::tui {

class Application;

class MenuSession {
public:
    MenuSession(Application& application, const std::vector<MenuItem>& bar);

    // Starts at the bar item, its box open when `open`; or where the mouse was pressed.
    int run(int barItem, bool open);
    int runFromMouse(const MouseEvent& press);

    void draw(Console& console) const;
    int helpContext() const;

private:
    struct Level {
        const std::vector<MenuItem>* items;
        int selected;
        CellRect box;  // the bar: row 1
    };

    std::optional<int> loop();
    std::optional<int> handleKey(const KeyEvent& key);
    std::optional<int> handleMouse(const MouseEvent& pointer);
    std::optional<int> act(bool chooseCommand);  // Enter on the selected item
    std::optional<int> selectHot(const KeyEvent& key);
    void openSelected();
    void closeTo(std::size_t levels);
    void selectBarItem(int index, bool open);
    void step(int direction);
    const MenuItem& selectedItem() const;
    std::optional<std::pair<std::size_t, int>> itemAt(int column, int row) const;

    Application& application_;
    const std::vector<MenuItem>& bar_;
    std::vector<Level> levels_;
};

}  // namespace platform::tui
