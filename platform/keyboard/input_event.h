#pragma once
// One thing from the user: a key stroke or a mouse event.

#include "platform/keyboard/keys.h"
#include "platform/keyboard/mouse.h"

namespace platform {

struct InputEvent {
    enum class Kind : std::uint8_t { Key, Mouse };
    Kind kind = Kind::Key;
    KeyEvent key;      // Key
    MouseEvent mouse;  // Mouse

    static InputEvent of(KeyEvent key) { return {Kind::Key, key, {}}; }
    static InputEvent of(MouseEvent mouse) { return {Kind::Mouse, {}, mouse}; }
    bool isKey() const { return kind == Kind::Key; }
    bool isMouse() const { return kind == Kind::Mouse; }
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace platform
