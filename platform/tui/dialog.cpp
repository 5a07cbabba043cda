/*
 * Places the views of a modal dialog, keeps which one has the focus and turns keys, mouse events
 * and commands into a result. Events enter through handleEvent; the focused view is offered a key
 * before the dialog's own keys, and a mouse event goes to the view under the pointer or the one
 * holding the mouse. A command then passes through finish(), where a derived dialog may deal with
 * it, to end(), which lets the fields refuse. start() must come before each run, as end() leaves
 * ended_ set and the focus empty.
 */
#include "platform/tui/dialog.h"

#include "platform/console/boxes.h"
#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/colours.h"
#include "platform/tui/commands.h"
#include "platform/tui/hot_text.h"

#include <algorithm>

namespace platform::tui {

namespace {

bool inside(const CellRect& inner, const CellRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

constexpr int closeIconOffset = 2;  // "[■]" from the frame's left corner

}  // namespace

Dialog::Dialog(Box bounds, std::string title)
    : bounds_(screenCells(bounds)), title_(std::move(title)) {}

void Dialog::insert(std::unique_ptr<View> view, Box place) {
    // A Box ends before its right and bottom, a CellRect on them, hence the - 1: with the dialog's
    // corner at column 12, row 6, the place {15, 8, 25, 10} covers columns 27 to 36 and rows 14 to
    // 15.
    view->setBounds(CellRect{bounds_.left + place.left, bounds_.top + place.top,
                             bounds_.left + place.right - 1, bounds_.top + place.bottom - 1});
    View* added = view.get();
    views_.push_back(std::move(view));
    if (!focused_ && added->focusable()) focused_ = added;
}

void Dialog::focus(View& view) {
    if (View* target = view.focusTarget()) focused_ = target;
}

std::vector<std::string> Dialog::data() const {
    std::vector<std::string> texts;
    for (const auto& view : views_)
        if (const std::string* text = view->data()) texts.push_back(*text);
    return texts;
}

void Dialog::setData(std::span<const std::string> texts) {
    // Views without a text are passed over and use none up; texts left over at the end are
    // ignored.
    auto text = texts.begin();
    for (const auto& view : views_) {
        if (text == texts.end()) return;
        if (std::string* field = view->data()) {
            *field = *text++;
            view->focusGained();  // the cursor and selection follow the new text
        }
    }
}

int Dialog::currentHelpContext() const {
    if (focused_ && focused_->helpContext != 0) return focused_->helpContext;
    return helpContext;
}

void Dialog::start() {
    ended_ = false;
    result_ = 0;
    // Which views are covered is known only once all are added, so the focus that insert() gave is
    // checked here and may pass to the first view that can be reached.
    if (focused_ && covered(*focused_)) focused_ = nullptr;
    if (!focused_)
        for (const auto& view : views_)
            if (view->focusable() && !covered(*view)) {
                focused_ = view.get();
                break;
            }
    if (focused_) focused_->focusGained();
}

// A view wholly under one added after it can be neither seen nor reached.
bool Dialog::covered(const View& view) const {
    auto later = std::find_if(views_.begin(), views_.end(),
                              [&](const auto& each) { return each.get() == &view; });
    if (later == views_.end()) return false;
    // One later view has to hide it wholly; several that do so between them do not count.
    return std::any_of(later + 1, views_.end(),
                       [&](const auto& each) { return inside(view.bounds(), each->bounds()); });
}

void Dialog::draw(Console& console, const CommandSet& commands) const {
    fillRect(console, bounds_, ' ', look::dialogText);
    drawFrame(console, bounds_, FrameLine::Double, look::dialogFrame);
    if (!title_.empty()) {
        const std::string shown = " " + title_ + " ";
        // Long titles are cut: in 46 columns a title gets 38, from left + 4 on, and the close icon
        // drawn next covers its leading blank.
        const int width = std::min(int(shown.size()), bounds_.width() - 8);
        const int column = bounds_.left + (bounds_.width() - width) / 2;
        console.writeAt(column, bounds_.top, shown.substr(0, std::size_t(std::max(0, width))),
                        look::dialogFrame);
    }
    console.writeAt(bounds_.left + closeIconOffset, bounds_.top, "[", look::dialogFrame);
    console.writeAt(bounds_.left + closeIconOffset + 1, bounds_.top, "\xFE", look::dialogIcon);
    console.writeAt(bounds_.left + closeIconOffset + 2, bounds_.top, "]", look::dialogFrame);
    for (const auto& view : views_) {
        // A view that passes the focus to another, as a label does to its field, is drawn focused
        // along with it.
        const bool focused = focused_ && view->focusTarget() == focused_;
        view->draw(console, DrawContext{focused, commands});
    }
    castShadow(console, bounds_, look::shadow);
}

std::optional<CursorPlace> Dialog::cursor() const {
    return focused_ ? focused_->cursor() : std::nullopt;
}

bool Dialog::moveFocus(View* to, Application& application) {
    // True means the caller may go on, as when there is no target or the focus is already there;
    // false means the field to be left refused.
    if (!to || to == focused_) return true;
    if (focused_ && !focused_->valid(application)) return false;
    focused_ = to;
    focused_->focusGained();
    return true;
}

void Dialog::focusNext(int step, Application& application) {
    std::vector<View*> order;
    for (const auto& view : views_)
        if (view->focusable() && !covered(*view)) order.push_back(view.get());
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), focused_);
    const int count = int(order.size());
    const int index = at == order.end() ? 0 : int(at - order.begin());
    // Adding count keeps the index from going negative: from 0 with step -1 and 3 views, (-1 + 3)
    // % 3 = 2, the last one.
    moveFocus(order[std::size_t(((index + step) % count + count) % count)], application);
}

bool Dialog::handleHotKey(const KeyEvent& key, Application& application) {
    const bool alt = key.extended();
    for (const auto& view : views_) {
        const char hot = view->hotKey();
        if (hot == 0 || covered(*view)) continue;
        const bool matches = alt ? isAltOf(key, hot) : typesLetter(key, hot);
        if (!matches) continue;
        if (auto* button = dynamic_cast<Button*>(view.get())) {
            // A disabled button still uses up its key, so no later view with the same letter gets
            // it.
            if (!application.commands().enabled(button->command())) return true;
            if (moveFocus(button, application)) finish(button->command(), application);
            return true;
        }
        if (moveFocus(view->focusTarget(), application)) view->hotKeyPressed();
        return true;
    }
    return false;
}

void Dialog::pressDefault(Event& event, Application& application) {
    for (const auto& view : views_) {
        auto* button = dynamic_cast<Button*>(view.get());
        if (!button || !button->isDefault() || covered(*button)) continue;
        if (application.commands().enabled(button->command()))
            event = Event::ofCommand(button->command());
        return;
    }
}

void Dialog::handleKey(Event& event, Application& application) {
    if (focused_) focused_->handleEvent(event, application);
    // The view has cleared the event or turned it into a command, which handleEvent passes to
    // finish().
    if (!event.isKey()) return;
    const KeyEvent key = event.key;
    event.clear();
    if (key.code == keys::Tab) return focusNext(1, application);
    if (key.extended() && key.scan == scan::ShiftTab) return focusNext(-1, application);
    if (key.code == keys::Esc) return end(command::Cancel, application);
    if (key.code == keys::Enter) {
        // A separate event, so the command is finished here and handleEvent does not find it in
        // event and finish it twice.
        Event pressed;
        pressDefault(pressed, application);
        if (pressed.isCommand()) finish(pressed.command, application);
        return;
    }
    // Plain letters belong to a text field; with Alt they still work as hot keys.
    const bool letterIsText = focused_ && focused_->takesText() && !key.extended();
    if (!letterIsText) handleHotKey(key, application);
}

void Dialog::moveBy(int columns, int rows) {
    // The limits leave the first and last screen rows free; at left 17 a step to the left may be
    // 16 at most.
    const int fitColumns =
        stepWithin(columns, 1 - bounds_.left, TextScreen::columns - bounds_.right);
    const int fitRows = stepWithin(rows, 2 - bounds_.top, TextScreen::rows - 1 - bounds_.bottom);
    bounds_.left += fitColumns;
    bounds_.right += fitColumns;
    bounds_.top += fitRows;
    bounds_.bottom += fitRows;
    for (const auto& view : views_) view->moveBy(fitColumns, fitRows);
}

void Dialog::handleMouse(Event& event, Application& application) {
    const MouseEvent& pointer = event.mouse;
    if (pointer.kind == MouseEvent::Kind::Up) draggedFrom_.reset();
    if (draggedFrom_ && pointer.kind == MouseEvent::Kind::Move) {
        moveBy(pointer.column - *draggedFrom_, pointer.row - dragRow_);
        draggedFrom_ = pointer.column;
        dragRow_ = pointer.row;
        return event.clear();
    }
    if (captured_ && pointer.kind != MouseEvent::Kind::Down) {
        View* view = captured_;
        // Let go before the view handles the release; the copy in view still takes the event
        // there.
        if (pointer.kind == MouseEvent::Kind::Up) captured_ = nullptr;
        view->handleEvent(event, application);
        if (event.isCommand()) finish(event.command, application);
        return event.clear();
    }
    if (pointer.kind != MouseEvent::Kind::Down && pointer.kind != MouseEvent::Kind::Wheel)
        return event.clear();
    if (pointer.row == bounds_.top && pointer.kind == MouseEvent::Kind::Down) {
        const int icon = bounds_.left + closeIconOffset;
        event.clear();
        if (pointer.column >= icon && pointer.column <= icon + 2)
            return end(command::Cancel, application);
        draggedFrom_ = pointer.column;
        dragRow_ = pointer.row;
        return;
    }
    // Views added later lie on top, so the search runs from the last one back.
    for (auto view = views_.rbegin(); view != views_.rend(); ++view) {
        if (!(*view)->contains(pointer)) continue;
        if (!moveFocus((*view)->focusTarget(), application)) return event.clear();
        // A view such as a label has done its part by passing the focus on.
        if (!(*view)->focusable()) return event.clear();
        if (pointer.kind == MouseEvent::Kind::Down) captured_ = view->get();
        (*view)->handleEvent(event, application);
        if (event.isCommand()) finish(event.command, application);
        return event.clear();
    }
    event.clear();
}

void Dialog::handleEvent(Event& event, Application& application) {
    if (event.isKey()) handleKey(event, application);
    if (event.isMouse()) handleMouse(event, application);
    if (event.isCommand()) {
        const int command = event.command;
        event.clear();
        finish(command, application);
    }
}

void Dialog::finish(int command, Application& application) {
    if (command == command::Cancel || !commandReceived(command, application))
        end(command, application);
}

void Dialog::end(int command, Application& application) {
    if (command != command::Cancel) {
        if (focused_ && !focused_->valid(application)) return;
        // The focused field is asked first, then the rest in order; the first that refuses gets
        // the focus and the dialog stays open.
        for (const auto& view : views_) {
            if (!view->focusable() || covered(*view) || view->valid(application)) continue;
            focused_ = view.get();
            return;
        }
    }
    ended_ = true;
    result_ = command;
    focused_ = nullptr;  // a dialog run again starts at its first field, or where focus() says
}

void Dialog::broadcast(int command, const void* from, Application& application) {
    for (const auto& view : views_) {
        // Each view gets an event of its own, so one that clears it does not hide it from the
        // rest.
        Event event = Event::ofBroadcast(command, from);
        view->handleEvent(event, application);
    }
    broadcastReceived(command, from, application);
}

}  // namespace platform::tui
