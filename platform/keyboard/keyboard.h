#pragma once
// The keyboard as the old programs read it: one byte at a time, an extended key as 0 and then
// its scan code on the next read.

#include "platform/keyboard/key_source.h"
#include "platform/keyboard/keys.h"

#include <optional>

namespace platform {

class Keyboard {
public:
    explicit Keyboard(KeySource& source) : source_(source) {}

    // A character code 1..255 (CP866), or 0 whose next call returns the scan code. Blocks.
    int readKey();
    // Whether readKey would return at once. Takes nothing.
    bool keyPressed();
    // The next key stroke as a whole (completing an extended key half read by readKey). Blocks.
    KeyEvent readKeyEvent();
    // A key stroke or a mouse event, for programs that use the mouse. Blocks.
    InputEvent readEvent();
    // Whether readEvent would return at once. Takes nothing.
    bool eventWaiting();

private:
    KeySource& source_;
    std::optional<KeyEvent> halfRead_;  // an extended key whose 0 readKey has returned
};

}  // namespace platform
