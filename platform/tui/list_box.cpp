/*
 * Shows items in columns filled from top to bottom, with a horizontal scroll bar on the last row.
 * first_ is the item in the top left cell and current_ the highlighted one. Keys, clicks and thumb
 * drags go through moveTo, which lets setCurrent clamp and scroll, then broadcasts currentChanged
 * to the dialog if the index really changed. Enter or a double click on an item broadcasts
 * itemChosen. A direct call of setCurrent or setItems broadcasts nothing.
 */
#include "platform/tui/list_box.h"

#include "platform/tui/application.h"
#include "platform/tui/colours.h"
#include "platform/tui/dialog.h"
#include "platform/tui/hot_text.h"

#include <algorithm>

namespace platform::tui {

namespace {

constexpr char divider = '\xB3';
constexpr char barShade = '\xB1';
constexpr char barThumb = '\xFE';
constexpr char barLeft = '\x11';
constexpr char barRight = '\x10';

}  // namespace

// One row is given up to the scroll bar. The minimum of 1 keeps the divisions and remainders by
// this value valid.
int ListBox::rowsShown() const { return std::max(1, bounds().height() - 1); }
int ListBox::columnWidth() const { return std::max(1, bounds().width() / columns_); }

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    current_ = 0;
    first_ = 0;
}

// Scrolls by whole columns, so items keep their rows. With 5 rows and a page of 10, going to item
// 12 from first_ 0 makes first_ 5; going to item 7 from first_ 10 also makes it 5.
void ListBox::setCurrent(int index) {
    if (items_.empty()) return;
    current_ = std::clamp(index, 0, int(items_.size()) - 1);
    if (current_ < first_) first_ = current_ - current_ % rowsShown();
    while (current_ >= first_ + perPage()) first_ += rowsShown();
}

void ListBox::draw(Console& console, const DrawContext& context) const {
    const CellRect& box = bounds();
    const int width = columnWidth();
    for (int row = 0; row < rowsShown(); ++row) {
        for (int column = 0; column < columns_; ++column) {
            const int index = first_ + column * rowsShown() + row;
            const int left = box.left + column * width;
            // The last column takes the cells left over by the division: a box 41 wide with two
            // columns has 19 cells and a divider, then 21 cells.
            const int cells = column + 1 == columns_ ? box.right - left + 1 : width - 1;
            std::string text = " ";
            if (index < int(items_.size())) text += items_[std::size_t(index)];
            text.resize(std::size_t(std::max(0, cells)), ' ');
            // In an empty list current_ is still 0, so the second test keeps a blank cell from
            // being highlighted.
            const bool isCurrent = index == current_ && index < int(items_.size());
            const std::uint8_t attribute = !isCurrent        ? look::listText
                                           : context.focused ? look::listFocused
                                                             : look::listSelected;
            console.writeAt(left, box.top + row, text, attribute);
            if (column + 1 < columns_)
                console.writeAt(left + width - 1, box.top + row, std::string(1, divider),
                                look::listDivider);
        }
    }
    // The scroll bar on the last row: where the page stands in the list.
    const int barRow = box.bottom;
    const int barWidth = box.width();
    std::string bar(std::size_t(barWidth), barShade);
    bar.front() = barLeft;
    bar.back() = barRight;
    const int count = int(items_.size());
    if (count > 0 && barWidth > 2) {
        const int span = barWidth - 3;
        // The thumb has span + 1 positions between the arrows. With a bar 13 wide, span is 10, and
        // item 5 of 11 gives 5 * 10 / 10 = 5. A single item would divide by zero, hence the
        // separate case.
        const int thumb = count <= 1 ? 0 : current_ * span / (count - 1);
        bar[std::size_t(1 + thumb)] = barThumb;
    }
    console.writeAt(box.left, barRow, bar, look::scrollBar);
}

int ListBox::itemAt(int column, int row) const {
    const CellRect& box = bounds();
    if (row < box.top || row >= box.top + rowsShown()) return -1;
    // Cells left over at the right edge belong to the last column, as they do when drawn.
    const int slot = std::min((column - box.left) / columnWidth(), columns_ - 1);
    const int index = first_ + slot * rowsShown() + (row - box.top);
    // Empty slots after the last item give -1, which the caller takes as no item.
    return index < int(items_.size()) ? index : -1;
}

// The inverse of the thumb position in draw. With span 10 and 26 items, cell 3 gives (3 * 25 + 9)
// / 10 = 8, and draw puts item 8 back at 80 / 25 = 3; rounding down would give item 7 and cell 2.
int ListBox::itemForThumbAt(int column) const {
    const int span = std::max(1, bounds().width() - 3);
    const int cell = std::clamp(column - bounds().left - 1, 0, span);
    const int last = std::max(1, int(items_.size()) - 1);
    return (cell * last + span - 1) / span;  // rounded up, so the thumb stands in that column
}

void ListBox::moveTo(int index, Application& application) {
    const int before = current_;
    setCurrent(index);
    if (current_ != before && dialog_) dialog_->broadcast(currentChanged, this, application);
}

void ListBox::scrollBy(int steps) {
    if (items_.empty()) return;
    // The first item of a full last page, which need not start a column. With 23 items, 5 rows and
    // a page of 10 it is 13, and the limit below rounds it up to 15 so that first_ stays a
    // multiple of the rows.
    const int maxFirst = std::max(0, int(items_.size()) - perPage());
    first_ = std::clamp(first_ + steps * rowsShown(), 0,
                        maxFirst + (rowsShown() - maxFirst % rowsShown()) % rowsShown());
    // Brings the highlight back onto the visible page, since the page has moved under it.
    current_ =
        std::clamp(current_, first_, std::min(int(items_.size()) - 1, first_ + perPage() - 1));
}

void ListBox::choose(Application& application) {
    if (dialog_ && !items_.empty()) dialog_->broadcast(itemChosen, this, application);
}

void ListBox::handleEvent(Event& event, Application& application) {
    if (event.isKey()) {
        const KeyEvent& key = event.key;
        const int rows = rowsShown();
        if (key.code == keys::Enter) {
            choose(application);
            return event.clear();
        }
        if (key.extended()) {
            switch (key.scan) {
                case scan::Up: moveTo(current_ - 1, application); break;
                case scan::Down: moveTo(current_ + 1, application); break;
                case scan::Left: moveTo(current_ - rows, application); break;
                case scan::Right: moveTo(current_ + rows, application); break;
                case scan::PgUp: moveTo(current_ - perPage(), application); break;
                case scan::PgDn: moveTo(current_ + perPage(), application); break;
                case scan::Home:
                case scan::CtrlPgUp: moveTo(0, application); break;
                case scan::End:
                case scan::CtrlPgDn: moveTo(int(items_.size()) - 1, application); break;
                // Leaves the event uncleared, so that a key the list does not use can be handled
                // elsewhere.
                default: return;
            }
            return event.clear();
        }
        if (key.code > 32) {
            // A typed letter: the next item that starts with it.
            const char wanted = upperCase(static_cast<char>(key.code));
            // Starts after the current item and wraps round, reaching the current one last, so
            // repeated presses cycle through the items with that letter. An empty list skips the
            // loop and with it the remainder by zero.
            for (int step = 1; step <= int(items_.size()); ++step) {
                const int index = (current_ + step) % int(items_.size());
                const std::string& item = items_[std::size_t(index)];
                if (!item.empty() && upperCase(item.front()) == wanted) {
                    moveTo(index, application);
                    break;
                }
            }
            return event.clear();
        }
        return;
    }
    if (!event.isMouse()) return;
    const MouseEvent& pointer = event.mouse;
    if (pointer.kind == MouseEvent::Kind::Wheel) {
        scrollBy(pointer.wheelSteps);
        return event.clear();
    }
    if (pointer.kind == MouseEvent::Kind::Up) draggingThumb_ = false;
    // Checked before the row, so a held thumb keeps following the pointer even when it strays off
    // the bar.
    if (draggingThumb_ && pointer.kind == MouseEvent::Kind::Move) {
        moveTo(itemForThumbAt(pointer.column), application);
        return event.clear();
    }
    const bool onBar = pointer.row == bounds().bottom;
    if (pointer.kind == MouseEvent::Kind::Down && onBar) {
        if (pointer.column == bounds().left) {
            scrollBy(-1);
        } else if (pointer.column == bounds().right) {
            scrollBy(1);
        } else {
            // A press on the track puts the thumb there; held, the thumb follows the pointer.
            moveTo(itemForThumbAt(pointer.column), application);
            draggingThumb_ = true;
        }
        return event.clear();
    }
    const bool pressedOrDragged =
        pointer.kind == MouseEvent::Kind::Down ||
        (pointer.kind == MouseEvent::Kind::Move && (pointer.buttons & mouse::Left));
    if (pressedOrDragged) {
        const int index = itemAt(pointer.column, pointer.row);
        if (index >= 0) moveTo(index, application);
        // The press has already made the item current, so a double click chooses the item under
        // the pointer.
        if (pointer.kind == MouseEvent::Kind::Down && pointer.doubleClick && index >= 0)
            choose(application);
    }
    event.clear();
}

}  // namespace platform::tui
