#pragma once
// The text viewer of the help: a box on the text screen that scrolls through a file of up to
// 600 lines in both directions, with scroll bars, one highlighted passage per line and a page
// of its own keys (F1).

#include "platform/console/console.h"
#include "platform/keyboard/keyboard.h"

#include <string>
#include <string_view>

namespace phaseplane {

// Shows the file (found in the current folder, without regard to case) until Esc; a file
// that cannot be opened gets a message and one key. Leaves the text screen cleared, white on
// black. Title and file name are CP866.
void viewText(platform::Console& console, platform::Keyboard& keyboard, std::string_view title,
              std::string_view fileName);

}  // namespace phaseplane
