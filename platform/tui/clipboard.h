#pragma once
// The text cut or copied in the editors (CP866, lines separated by "\n"). Where the program runs
// on a desktop, copies go to the desktop's clipboard too (in UTF-8), and what another program
// copied there since is what is pasted.

#include "platform/keyboard/desktop_clipboard.h"

#include <string>

namespace platform::tui {

class Clipboard {
public:
    void connect(DesktopClipboard* desktop) { desktop_ = desktop; }
    void set(std::string text);
    std::string text() const;

private:
    std::string text_;
    std::string sent_;  // what went to the desktop, in UTF-8
    DesktopClipboard* desktop_ = nullptr;
};

}  // namespace platform::tui
