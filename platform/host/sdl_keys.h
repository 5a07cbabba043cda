#pragma once
// Which PC key stroke an SDL key press makes. Keys that type a character without Ctrl or Alt
// come through SDL's text input instead (so the keyboard layout, Russian included, decides the
// character); for them this gives nothing.

#include "platform/keyboard/keys.h"

#include <SDL_keyboard.h>

#include <optional>

namespace platform {

std::optional<KeyEvent> pcKeyFor(const SDL_Keysym& key);

}  // namespace platform
