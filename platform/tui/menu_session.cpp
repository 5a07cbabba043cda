/*
 * Runs the open menu as a stack of levels: levels_[0] is the bar, and each further level is a box
 * opened from the selected item of the one before. Keys other than accelerators and Alt letters
 * act on the last level, while the mouse can reach any of them. The loop takes events from the
 * application and hands them to handleKey or handleMouse. Their result steers it: an empty
 * optional keeps the menu open, 0 leaves it, and another value is the chosen command.
 */
#include "platform/tui/menu_session.h"

#include "platform/tui/application.h"
#include "platform/tui/hot_text.h"
#include "platform/tui/menu_drawing.h"

namespace platform::tui {

// The levels point into the caller's item vectors, so the bar must outlive the session and stay
// unchanged while it runs.
MenuSession::MenuSession(Application& application, const std::vector<MenuItem>& bar)
    : application_(application), bar_(bar) {
    levels_.push_back(Level{&bar_, 0, CellRect{1, 1, TextScreen::columns, 1}});
}

int MenuSession::run(int barItem, bool open) {
    // Also protects selectBarItem, which takes a remainder by the number of bar items.
    if (bar_.empty()) return 0;
    selectBarItem(barItem, false);
    if (open) {
        // A bar item that is itself an enabled command is chosen here at once, without entering
        // the loop; a submenu opens and the loop goes on from its box.
        if (const auto chosen = act(true)) return *chosen;
    }
    return loop().value_or(0);
}

int MenuSession::runFromMouse(const MouseEvent& press) {
    if (bar_.empty()) return 0;
    if (const auto chosen = handleMouse(press)) return *chosen;
    return loop().value_or(0);
}

std::optional<int> MenuSession::loop() {
    while (true) {
        const Event event = application_.nextEvent(this);
        std::optional<int> chosen;
        if (event.isKey()) chosen = handleKey(event.key);
        if (event.isMouse()) chosen = handleMouse(event.mouse);
        if (chosen) return chosen;
    }
}

const MenuItem& MenuSession::selectedItem() const {
    const Level& level = levels_.back();
    return (*level.items)[std::size_t(level.selected)];
}

int MenuSession::helpContext() const {
    const Level& level = levels_.back();
    // The index can lie outside the items: openSelected leaves it at the item count when a box has
    // nothing but separators.
    if (level.selected < 0 || level.selected >= int(level.items->size())) return 0;
    return selectedItem().helpContext;
}

void MenuSession::closeTo(std::size_t levels) {
    // Only ever shrinks; resizing upwards would add levels with null item pointers.
    if (levels_.size() > levels) levels_.resize(levels);
}

void MenuSession::selectBarItem(int index, bool open) {
    // Closing the boxes first makes the bar the last level, which is the one selectedItem and
    // openSelected work on.
    closeTo(1);
    const int count = int(bar_.size());
    // Wraps at both ends: with 4 items, -1 becomes 3 and 4 becomes 0. The added count is needed
    // because % keeps the sign of a negative index.
    levels_[0].selected = ((index % count) + count) % count;
    if (open && selectedItem().isSubmenu()) openSelected();
}

void MenuSession::openSelected() {
    const MenuItem& parent = selectedItem();
    const Level& level = levels_.back();
    CellRect box;
    if (levels_.size() == 1) {
        box = menuBoxFor(parent.items, menuBarColumns(bar_)[std::size_t(level.selected)], 2);
    } else {
        // The new box starts one row below its parent item: with the parent box at top 2 and item
        // 1 selected, the item is on row 4 and the box asks for row 5. menuBoxFor may still move
        // it to fit.
        box = menuBoxFor(parent.items, level.box.left + 4, level.box.top + level.selected + 2);
    }
    int first = 0;
    while (first < int(parent.items.size()) && parent.items[std::size_t(first)].isSeparator())
        ++first;
    // May reallocate levels_, so the reference level must not be used after this; parent refers to
    // the item tree and stays valid.
    levels_.push_back(Level{&parent.items, first, box});
}

// Moves to the next item that is not a separator, wrapping round. The tries are limited to the
// item count, so a box of separators alone cannot loop forever.
void MenuSession::step(int direction) {
    Level& level = levels_.back();
    const int count = int(level.items->size());
    for (int tries = 0; tries < count; ++tries) {
        level.selected = ((level.selected + direction) % count + count) % count;
        if (!(*level.items)[std::size_t(level.selected)].isSeparator()) return;
    }
}

std::optional<int> MenuSession::act(bool chooseCommand) {
    const MenuItem& chosen = selectedItem();
    if (chosen.isSubmenu()) {
        openSelected();  // even with every item grey, so the user sees what is there
        return std::nullopt;
    }
    // A disabled command gives an empty result, so the menu stays open with the item selected.
    if (chooseCommand && application_.commands().enabled(chosen.command)) return chosen.command;
    return std::nullopt;
}

std::optional<int> MenuSession::selectHot(const KeyEvent& key) {
    // Alt with a letter is looked up on the bar whatever is open, and closes the boxes; a plain
    // letter is looked up in the last level only.
    if (key.extended()) {
        for (std::size_t i = 0; i < bar_.size(); ++i)
            if (isAltOf(key, hotLetter(bar_[i].text))) {
                selectBarItem(int(i), false);
                return act(true);
            }
        return std::nullopt;
    }
    Level& level = levels_.back();
    for (std::size_t i = 0; i < level.items->size(); ++i)
        if (typesLetter(key, hotLetter((*level.items)[i].text))) {
            level.selected = int(i);
            return act(true);
        }
    return std::nullopt;
}

std::optional<int> MenuSession::handleKey(const KeyEvent& key) {
    // An item's own key chooses it from inside the open menu as well.
    if (const int command = acceleratorCommand(bar_, key, application_.commands())) return command;
    const bool onBar = levels_.size() == 1;
    if (key.code == keys::Esc) {
        if (onBar) return 0;
        // Esc goes back one level at a time and leaves the menu only from the bar.
        closeTo(levels_.size() - 1);
        return std::nullopt;
    }
    if (key.code == keys::Enter) return act(true);
    if (key.extended()) {
        switch (key.scan) {
            case scan::F10: return 0;
            case scan::Left:
                // In a nested box Left just closes that box; in a box directly under the bar it
                // opens the neighbouring bar item instead.
                if (onBar)
                    step(-1);
                else if (levels_.size() > 2)
                    closeTo(levels_.size() - 1);
                else
                    selectBarItem(levels_[0].selected - 1, true);
                return std::nullopt;
            case scan::Right:
                if (onBar)
                    step(1);
                else if (selectedItem().isSubmenu())
                    act(false);
                else
                    selectBarItem(levels_[0].selected + 1, true);
                return std::nullopt;
            case scan::Down:
                if (onBar) return act(false);
                step(1);
                return std::nullopt;
            case scan::Up:
                if (!onBar) step(-1);
                return std::nullopt;
            case scan::Home:
                if (!onBar) {
                    // One place before the first item, so that step lands on item 0 or the first
                    // one after it that is not a separator. End does the same from one past the
                    // last.
                    levels_.back().selected = -1;
                    step(1);
                }
                return std::nullopt;
            case scan::End:
                if (!onBar) {
                    levels_.back().selected = int(levels_.back().items->size());
                    step(-1);
                }
                return std::nullopt;
            default: break;
        }
    }
    return selectHot(key);
}

// The deepest level whose box holds the cell, and its item there (-1: none).
std::optional<std::pair<std::size_t, int>> MenuSession::itemAt(int column, int row) const {
    // Goes from the deepest box down to level 1, because a nested box may cover its parent; the
    // bar is tested by its row afterwards.
    for (std::size_t depth = levels_.size(); depth-- > 1;) {
        const Level& level = levels_[depth];
        const CellRect& box = level.box;
        if (column >= box.left && column <= box.right && row >= box.top && row <= box.bottom)
            return std::pair(depth, menuBoxItemAt(box, *level.items, column, row));
    }
    if (row == 1) return std::pair(std::size_t(0), menuBarItemAt(bar_, column));
    return std::nullopt;
}

std::optional<int> MenuSession::handleMouse(const MouseEvent& pointer) {
    const bool pressed = pointer.kind == MouseEvent::Kind::Down;
    const bool dragged = pointer.kind == MouseEvent::Kind::Move && (pointer.buttons & mouse::Left);
    const bool released = pointer.kind == MouseEvent::Kind::Up;
    if (!pressed && !dragged && !released) return std::nullopt;
    const auto hit = itemAt(pointer.column, pointer.row);
    if (!hit) return pressed ? std::optional<int>(0) : std::nullopt;  // a click elsewhere leaves
    const auto [depth, index] = *hit;
    // On a frame or separator, or on the bar beside its items, the menu stays as it is.
    if (index < 0) return std::nullopt;
    const MenuItem& pointed = (*levels_[depth].items)[std::size_t(index)];
    // Without this test each pointer move over the parent of an open box would close the box and
    // open it anew, losing the selection inside.
    const bool alreadyOpen = levels_.size() > depth + 1 && levels_[depth].selected == index;
    if (!alreadyOpen) {
        closeTo(depth + 1);
        levels_[depth].selected = index;
        if (pointed.isSubmenu()) act(false);
    }
    // A command is chosen on release, not on press, so the button can be held while moving to
    // another item. The pointed command is in the last level by now, as act requires.
    if (released && !pointed.isSubmenu()) return act(true);
    return std::nullopt;
}

void MenuSession::draw(Console& console) const {
    drawMenuBar(console, bar_, application_.commands(), levels_[0].selected);
    // Drawn from the bar outwards, so that nested boxes lie over their parents.
    for (std::size_t depth = 1; depth < levels_.size(); ++depth)
        drawMenuBox(console, levels_[depth].box, *levels_[depth].items, application_.commands(),
                    levels_[depth].selected);
}

}  // namespace platform::tui
