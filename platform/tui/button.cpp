/*
 * Draws a button with its shadow and turns a key press or a completed click into its command, by
 * replacing the event it was given. pressedByMouse_ links the two halves: handleEvent sets it
 * while the mouse holds the button down, and draw then leaves out the shadow.
 */
#include "platform/tui/button.h"

#include "platform/tui/application.h"
#include "platform/tui/colours.h"
#include "platform/tui/hot_text.h"

#include <string>

namespace platform::tui {

void Button::draw(Console& console, const DrawContext& context) const {
    const CellRect& box = bounds();
    const int face = box.width() - 1;  // the last column is the shadow's
    const bool enabled = context.commands.enabled(command_);
    // The first match wins: disabled hides focus, and focus hides the default colour.
    const std::uint8_t attribute = !enabled          ? look::buttonDisabled
                                   : context.focused ? look::buttonFocused
                                   : default_        ? look::buttonDefault
                                                     : look::buttonText;
    const std::uint8_t hot = enabled ? look::buttonHot : look::buttonDisabled;
    console.writeAt(box.left, box.top, std::string(std::size_t(face), ' '), attribute);
    const int textWidth = hotTextWidth(title_);
    // Centred, with an odd blank going to the left: a face of 9 and a title of 6 give (9 - 6 + 1)
    // / 2 = 2 blanks before and 1 after. A title wider than the face starts at the left edge.
    const int column = box.left + std::max(0, (face - textWidth + 1) / 2);
    drawHotText(console, column, box.top, title_, attribute, hot, box.left + face - column);
    if (pressedByMouse_) return;
    console.writeAt(box.left + face, box.top, "\xDC", look::buttonShadow);
    if (box.height() > 1)
        console.writeAt(box.left + 1, box.top + 1, std::string(std::size_t(face), '\xDF'),
                        look::buttonShadow);
}

void Button::handleEvent(Event& event, Application& application) {
    const bool enabled = application.commands().enabled(command_);
    if (event.isKey()) {
        const bool presses = event.key.code == keys::Enter || event.key.code == keys::Space;
        if (presses && enabled) event = Event::ofCommand(command_);
        // A key that does not press the button stays in the event for the caller.
        return;
    }
    if (!event.isMouse()) return;
    const bool inside = contains(event.mouse.column, event.mouse.row);
    switch (event.mouse.kind) {
        case MouseEvent::Kind::Down: pressedByMouse_ = enabled && inside; break;
        // Leaving the button cancels the press, and coming back does not restore it.
        case MouseEvent::Kind::Move: pressedByMouse_ = pressedByMouse_ && inside; break;
        case MouseEvent::Kind::Up: {
            const bool pressed = pressedByMouse_ && inside;
            // Cleared on release in either case, so the shadow returns at the next drawing.
            pressedByMouse_ = false;
            if (pressed) {
                event = Event::ofCommand(command_);
                return;
            }
            break;
        }
        default: break;
    }
    // Mouse events that gave no command are used up here.
    event.clear();
}

char Button::hotKey() const { return hotLetter(title_); }

}  // namespace platform::tui
