#pragma once
// Reading UTF-8 one character at a time, usable at compile time.

#include <cstddef>
#include <string_view>

namespace platform {

struct Utf8Character {
    bool valid = false;    // false for a malformed or cut sequence
    char32_t value = 0;    // the character when valid
    std::size_t size = 1;  // bytes consumed; at least 1, so a reader always moves on
};

// Decodes the character that starts at text[position] (position < text.size()). Overlong forms,
// surrogates and values above U+10FFFF are malformed; a malformed sequence consumes its lead
// byte and the continuation bytes that were well formed.
constexpr Utf8Character decodeUtf8(std::string_view text, std::size_t position) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(position);
    if (lead < 0x80) return {true, lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {false, 0, 1};
    }
    std::size_t size = 1;
    while (size < length) {
        if (position + size >= text.size() || (byte(position + size) & 0xC0) != 0x80)
            return {false, 0, size};
        value = (value << 6) | (byte(position + size) & 0x3F);
        ++size;
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < smallest || surrogate || value > 0x10FFFF) return {false, 0, size};
    return {true, value, size};
}

}  // namespace platform
