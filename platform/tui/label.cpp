/*
 * Draws a field's caption, lit while the field has the focus, and reports its hot letter.
 */
#include "platform/tui/label.h"

#include "platform/tui/colours.h"
#include "platform/tui/hot_text.h"

#include <string>

namespace platform::tui {

void Label::draw(Console& console, const DrawContext& context) const {
    const CellRect& box = bounds();
    console.writeAt(box.left, box.top, std::string(std::size_t(box.width()), ' '),
                    look::dialogText);
    // The text starts one cell in, so its limit is one less than the box width.
    drawHotText(console, box.left + 1, box.top, text_,
                context.focused ? look::labelFocused : look::labelText, look::labelHot,
                box.width() - 1);
}

char Label::hotKey() const { return hotLetter(text_); }

}  // namespace platform::tui
