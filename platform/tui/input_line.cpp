/*
 * Keeps a string of single-byte characters with a cursor, a selection and a horizontal scroll
 * offset, and edits it from key and mouse events. handleEvent sends printable keys to
 * typeCharacter, other keys to editKey, and presses and drags to placeCursorAt. These go through
 * moveCursor, which rebuilds the selection from anchor and cursor and then scrolls. Code that
 * changes text_ must finish that way too, since the indices may otherwise point past the end.
 * valid judges the text only when asked, so a number may be out of range while it is being typed.
 */
#include "platform/tui/input_line.h"

#include "platform/tui/application.h"
#include "platform/tui/colours.h"
#include "platform/tui/message_box.h"

#include "platform/text/cp866_literal.h"
#include "platform/text/whole_number.h"

#include <algorithm>

namespace platform::tui {

namespace {

using namespace platform::literals;

constexpr char leftArrow = '\x11';
constexpr char rightArrow = '\x10';

}  // namespace

void InputLine::setText(std::string text) {
    // The cut here is silent: overflowed_ is cleared below, so valid reports only characters
    // refused during typing.
    if (int(text.size()) > maxLength_) text.resize(std::size_t(maxLength_));
    text_ = std::move(text);
    overflowed_ = false;
    cursor_ = int(text_.size());
    selectionStart_ = selectionEnd_ = anchor_ = cursor_;
    // Scrolling starts again from the left and goes only as far as the cursor needs. With 20
    // characters and 8 text columns the cursor is at 20 and firstShown_ becomes 13.
    firstShown_ = 0;
    scrollToCursor();
}

void InputLine::setRange(long min, long max) {
    range_ = Range{min, max};
    // This replaces an earlier filter. It limits characters, not their order, so a misplaced minus
    // sign is left for valid to find.
    filter_ = min < 0 ? "-0123456789" : "0123456789";
}

void InputLine::draw(Console& console, const DrawContext& context) const {
    const CellRect& box = bounds();
    const int columns = textColumns();
    console.writeAt(box.left, box.top, std::string(std::size_t(box.width()), ' '), look::inputText);
    for (int i = 0; i < columns; ++i) {
        const int index = firstShown_ + i;
        if (index >= int(text_.size())) break;
        // The selection is half-open, and it stays stored but undrawn while the line lacks the
        // focus.
        const bool selected = context.focused && index >= selectionStart_ && index < selectionEnd_;
        console.setCellAt(box.left + 1 + i, box.top,
                          TextCell{static_cast<std::uint8_t>(text_[std::size_t(index)]),
                                   selected ? look::inputSelected : look::inputText});
    }
    if (firstShown_ > 0)
        console.writeAt(box.left, box.top, std::string(1, leftArrow), look::inputArrow);
    // The arrows use the blank cell kept at either end of the box, so they cover no text.
    if (int(text_.size()) - firstShown_ > columns)
        console.writeAt(box.right, box.top, std::string(1, rightArrow), look::inputArrow);
}

std::optional<CursorPlace> InputLine::cursor() const {
    return CursorPlace{bounds().left + 1 + cursor_ - firstShown_, bounds().top, overwrite_};
}

void InputLine::focusGained() {
    cursor_ = int(text_.size());
    selectionStart_ = 0;
    selectionEnd_ = cursor_;
    // With the anchor at 0 and the cursor at the end, Shift-Left shortens the selection from its
    // right end.
    anchor_ = 0;
    firstShown_ = 0;
    scrollToCursor();
}

bool InputLine::valid(Application& application) {
    std::string refusal;
    if (range_) {
        const std::optional<long long> value = platform::readWholeNumber(text_);
        if (!value || *value < range_->min || *value > range_->max) {
            refusal = "Введите целое число от "_cp866 + std::to_string(range_->min) + " до "_cp866 +
                      std::to_string(range_->max) + ".";
        }
    }
    // The length message takes precedence over a range message, and check_ runs only when neither
    // has been set.
    if (overflowed_) {
        refusal = "Текст не помещается в поле: в нем не более "_cp866 + std::to_string(maxLength_) +
                  " символов"_cp866;
    }
    if (refusal.empty() && check_) refusal = check_(text_);
    if (refusal.empty()) return true;
    messageBox(application, refusal, MessageKind::Error, Buttons::Ok);
    // Selecting everything lets the next accepted character replace the refused text; that
    // deletion also clears overflowed_, which would otherwise keep the line refused.
    focusGained();
    return false;
}

void InputLine::deleteSelection() {
    overflowed_ = false;
    text_.erase(std::size_t(selectionStart_), std::size_t(selectionEnd_ - selectionStart_));
    // The scroll offset is not adjusted here, so callers follow with moveCursor.
    cursor_ = anchor_ = selectionStart_;
    selectionEnd_ = selectionStart_;
}

void InputLine::typeCharacter(char character, Application& application) {
    if (!filter_.empty() && filter_.find(character) == std::string::npos) {
        application.console().bell();
        return;
    }
    // The selection goes before the length test, so a full line with selected text still accepts a
    // character.
    if (hasSelection()) deleteSelection();
    // Overwriting works only on an existing character; at the end of the text it inserts. In a
    // full line of 5, typing at index 2 replaces, but typing at index 5 is refused.
    const bool replaces = overwrite_ && cursor_ < int(text_.size());
    if (!replaces && int(text_.size()) >= maxLength_) {
        application.console().bell();
        overflowed_ = true;
        return;
    }
    if (replaces)
        text_[std::size_t(cursor_)] = character;
    else
        text_.insert(std::size_t(cursor_), 1, character);
    moveCursor(cursor_ + 1, false);
}

void InputLine::moveCursor(int to, bool extend) {
    cursor_ = std::clamp(to, 0, int(text_.size()));
    // Without extend the anchor follows the cursor, which leaves the selection empty. With it the
    // anchor stays, and min and max below put the ends in order whichever way the cursor went.
    if (!extend) anchor_ = cursor_;
    selectionStart_ = std::min(anchor_, cursor_);
    selectionEnd_ = std::max(anchor_, cursor_);
    scrollToCursor();
}

void InputLine::scrollToCursor() {
    const int columns = std::max(1, textColumns());
    if (cursor_ < firstShown_) firstShown_ = cursor_;
    if (cursor_ >= firstShown_ + columns) firstShown_ = cursor_ - columns + 1;
    // The limit leaves one free cell for a cursor after the last character: 8 characters in 8
    // columns may scroll by 1. It also pulls the view back when a deletion shortens the text.
    firstShown_ = std::clamp(firstShown_, 0, std::max(0, int(text_.size()) - columns + 1));
}

bool InputLine::editKey(const KeyEvent& key) {
    const bool shifted = (key.shift & shift::Shift) != 0;
    if (key.extended()) {
        switch (key.scan) {
            case scan::Left: moveCursor(cursor_ - 1, shifted); return true;
            case scan::Right: moveCursor(cursor_ + 1, shifted); return true;
            case scan::Home: moveCursor(0, shifted); return true;
            case scan::End: moveCursor(int(text_.size()), shifted); return true;
            case scan::Ins: overwrite_ = !overwrite_; return true;
            case scan::Del:
                overflowed_ = false;
                if (hasSelection())
                    deleteSelection();
                else if (cursor_ < int(text_.size()))
                    text_.erase(std::size_t(cursor_), 1);
                // The cursor index is unchanged, but the call drops the anchor and fits the scroll
                // to the shorter text.
                moveCursor(cursor_, false);
                return true;
            default: return false;
        }
    }
    if (key.code == keys::Backspace) {
        overflowed_ = false;
        if (hasSelection())
            deleteSelection();
        else if (cursor_ > 0)
            text_.erase(std::size_t(--cursor_), 1);
        moveCursor(cursor_, false);
        return true;
    }
    if (key.code == keys::CtrlY) {
        overflowed_ = false;
        text_.clear();
        moveCursor(0, false);
        return true;
    }
    return false;
}

void InputLine::placeCursorAt(int column) {
    // The first text cell is bounds().left + 1. With left 10 and firstShown_ 3, column 11 gives
    // index 3, and column 10 gives 2, so dragging past the edge scrolls.
    moveCursor(firstShown_ + column - bounds().left - 1, selectingWithMouse_);
}

void InputLine::handleEvent(Event& event, Application& application) {
    if (event.isKey()) {
        const KeyEvent& key = event.key;
        // Shift alone still counts as typing; another modifier sends the key to editKey. A key
        // that editKey does not take leaves the event uncleared.
        const bool typed = !key.extended() && key.code >= 32 && (key.shift & ~shift::Shift) == 0;
        if (typed)
            typeCharacter(static_cast<char>(key.code), application);
        else if (!editKey(key))
            return;
        event.clear();
        return;
    }
    if (!event.isMouse()) return;
    const MouseEvent& pointer = event.mouse;
    switch (pointer.kind) {
        case MouseEvent::Kind::Down:
            if (pointer.doubleClick) {
                focusGained();
                break;
            }
            // The flag must be off while the press is placed, so that the anchor moves there, and
            // on afterwards, so that later moves extend from it.
            selectingWithMouse_ = false;
            placeCursorAt(pointer.column);
            selectingWithMouse_ = true;
            break;
        case MouseEvent::Kind::Move:
            if (selectingWithMouse_ && (pointer.buttons & mouse::Left))
                placeCursorAt(pointer.column);
            break;
        case MouseEvent::Kind::Up: selectingWithMouse_ = false; break;
        default: break;
    }
    event.clear();
}

}  // namespace platform::tui
