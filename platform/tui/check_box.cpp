/*
 * Draws a one-row check box and turns it over on Space or a mouse press.
 */
#include "platform/tui/check_box.h"

#include "platform/tui/colours.h"
#include "platform/tui/hot_text.h"

namespace platform::tui {

void CheckBox::draw(Console& console, const DrawContext& context) const {
    const CellRect& box = bounds();
    const std::uint8_t attribute = context.focused ? look::listFocused : look::listText;
    console.writeAt(box.left, box.top, std::string(std::size_t(box.width()), ' '), attribute);
    console.writeAt(box.left + 1, box.top, checked_ ? "[X]" : "[ ]", attribute);
    // The text starts behind "[X]" in columns 1 to 3 and a blank, so it has 5 columns less than
    // the box.
    drawHotText(console, box.left + 5, box.top, text_, attribute,
                look::on(colour::Yellow, context.focused ? colour::Green : colour::Cyan),
                box.width() - 5);
}

void CheckBox::handleEvent(Event& event, Application&) {
    const bool space = event.isKey() && event.key.code == keys::Space;
    if (space || event.isMouseDown()) {
        toggle();
        // Uses up the key, so the dialog does not go on to look for a hot key.
        event.clear();
    }
}

char CheckBox::hotKey() const { return hotLetter(text_); }

std::optional<CursorPlace> CheckBox::cursor() const {
    return CursorPlace{bounds().left + 2, bounds().top, false};
}

}  // namespace platform::tui
