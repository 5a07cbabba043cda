#pragma once
// The menu bar's items: commands with a hot letter, the text of their key at the right ("F3",
// "Alt-X"), a help context, and submenus nested to any depth.
//
//     application.setMenuBar({
//         submenu("~И~сх. данные", 1001, {
//             item("~Р~учной ввод", 210, 1002),
//             item("~В~вод из файла", 211, 1003, functionKey(3), "F3"),
//             separator(),
//             submenu("~М~оделирование", 1004, {item("~2~-го порядка", 212, 1005)}),
//         }),
//         item("~В~ыход", command::Quit, 1021, altKey('X'), "Alt-X"),
//     });
//
// An item's key chooses it from anywhere while no dialog is open; a disabled command's items
// are grey and cannot be chosen, nor can a submenu whose items all are.

#include "platform/keyboard/keys.h"
#include "platform/tui/command_set.h"

#include <string>
#include <vector>

namespace platform::tui {

struct MenuItem {
    std::string text;  // CP866, the hot letter between '~'
    int command = 0;   // 0 for a submenu or a separator
    int helpContext = 0;
    KeyEvent key{};               // the accelerator; none when code and scan are 0
    std::string keyText;          // shown at the right of the item
    std::vector<MenuItem> items;  // a submenu's items

    bool isSeparator() const { return text.empty(); }
    bool isSubmenu() const { return command == 0 && !text.empty(); }
    // A command item whose command is enabled, or a submenu with at least one such item.
    bool enabledIn(const CommandSet& commands) const;
};

MenuItem item(std::string text, int command, int helpContext = 0, KeyEvent key = {},
              std::string keyText = {});
MenuItem submenu(std::string text, int helpContext, std::vector<MenuItem> items);
MenuItem separator();

// The enabled command whose accelerator the key is, anywhere in the items; 0 for none.
int acceleratorCommand(const std::vector<MenuItem>& items, const KeyEvent& key,
                       const CommandSet& commands);

}  // namespace platform::tui
