/*
 * Builds nested menu items and searches them depth first, telling separators, submenus and
 * commands apart by their text and command values alone.
 */
#include "platform/tui/menu.h"

#include "platform/tui/hot_text.h"

namespace platform::tui {

bool MenuItem::enabledIn(const CommandSet& commands) const {
    if (isSeparator()) return false;
    if (!isSubmenu()) return commands.enabled(command);
    // A submenu with no items ends up disabled, as the loop finds nothing to enable it.
    for (const MenuItem& each : items)
        if (each.enabledIn(commands)) return true;
    return false;
}

MenuItem item(std::string text, int command, int helpContext, KeyEvent key, std::string keyText) {
    return MenuItem{std::move(text), command, helpContext, key, std::move(keyText), {}};
}

MenuItem submenu(std::string text, int helpContext, std::vector<MenuItem> items) {
    return MenuItem{std::move(text), 0, helpContext, {}, {}, std::move(items)};
}

MenuItem separator() { return MenuItem{}; }

int acceleratorCommand(const std::vector<MenuItem>& items, const KeyEvent& key,
                       const CommandSet& commands) {
    for (const MenuItem& each : items) {
        if (each.isSubmenu()) {
            if (const int command = acceleratorCommand(each.items, key, commands)) return command;
            continue;
        }
        // A disabled match does not end the search, so a later enabled item with the same key can
        // still answer. Items without an accelerator are left out before the keys are compared.
        if (!each.isSeparator() && !isNoKey(each.key) && sameKey(each.key, key) &&
            commands.enabled(each.command))
            return each.command;
    }
    return 0;
}

}  // namespace platform::tui
