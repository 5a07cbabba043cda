#pragma once
// The names of keys in a key script ("Enter", "Ctrl-PgDn", "Alt-X", "F12", ...) and the keys
// that type a character.

#include "platform/keyboard/keys.h"

#include <optional>
#include <string_view>

namespace platform {

// The key a name stands for (letters of the name in any case), or nothing for an unknown name.
std::optional<KeyEvent> keyNamed(std::string_view name);

// The key that types the CP866 character (1..255), as a typist on a Russian keyboard gets it.
KeyEvent keyTyping(std::uint8_t cp866);

}  // namespace platform
