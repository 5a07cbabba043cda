#pragma once
// Which PC key stroke a browser's key press makes, from the DOM KeyboardEvent's `key` (what the
// layout makes of the press: "F5", "ArrowUp", "й") and `code` (the key's place: "KeyX"), with
// the modifiers held. Chords with Ctrl or Alt go by the key's place, so that Alt-X is Alt-X on a
// Russian layout too; a character typed alone becomes the CP866 byte the window host gives.

#include "platform/keyboard/keys.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The DOM's AltGraph modifier, beside the shift:: bits: the layout's third character, typed.
inline constexpr std::uint8_t domAltGraph = 8;

// held: shift::Shift, shift::Ctrl, shift::Alt and domAltGraph bits. Nothing for a key that makes
// no PC key stroke (a modifier alone, a character CP866 lacks, a dead key).
std::optional<KeyEvent> pcKeyForDom(std::string_view key, std::string_view code, std::uint8_t held);

}  // namespace platform
