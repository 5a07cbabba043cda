#include "platform/tui/status_line.h"

#include "platform/tui/colours.h"
#include "platform/tui/hot_text.h"

namespace platform::tui {

namespace {

constexpr int row = TextScreen::rows;

}  // namespace

void StatusLine::draw(Console& console, int helpContext, const CommandSet& commands) const {
    console.writeAt(1, row, std::string(TextScreen::columns, ' '), look::menuText);
    int column = 2;
    for (const StatusKey& key : keys_) {
        if (!shown(key, helpContext)) continue;
        const bool enabled = commands.enabled(key.command);
        drawHotText(console, column, row, key.text, enabled ? look::menuText : look::menuDisabled,
                    enabled ? look::menuHot : look::menuDisabled);
        column += hotTextWidth(key.text) + 2;
    }
    // Each key takes a blank on either side of its text; the hint's bar stands in the cell after
    // the last key's closing blank, so a hint as long as the row's rest fits to its last letter.
    const int hintColumn = column - 1;
    const std::string hint = hints_ ? hints_(helpContext) : std::string();
    if (hint.empty() || hintColumn > TextScreen::columns - 2) return;
    console.writeAt(hintColumn, row, "\xB3 " + hint, look::menuText);
}

int StatusLine::commandOfKey(const KeyEvent& key, int helpContext,
                             const CommandSet& commands) const {
    for (const StatusKey& each : keys_)
        if (shown(each, helpContext) && sameKey(each.key, key) && commands.enabled(each.command))
            return each.command;
    return 0;
}

int StatusLine::commandAt(int column, int helpContext, const CommandSet& commands) const {
    int from = 2;
    for (const StatusKey& each : keys_) {
        if (!shown(each, helpContext)) continue;
        const int width = hotTextWidth(each.text);
        // The blank on either side counts as part of the key: a text 7 wide at column 2 answers
        // for columns 1 to 9, and the next one, starting at 11, from column 10.
        if (column >= from - 1 && column <= from + width && commands.enabled(each.command))
            return each.command;
        from += width + 2;
    }
    return 0;
}

}  // namespace platform::tui
