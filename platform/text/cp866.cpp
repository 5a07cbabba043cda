/*
 * Converts text between single-byte CP866 and UTF-8. Towards UTF-8, a mapping passed in by the
 * caller turns each byte into a code point, which is then encoded; the other way, characters that
 * are invalid or absent from CP866 become the replacement.
 */
#include "platform/text/cp866.h"

#include "platform/text/utf8_decoding.h"

namespace platform {
namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For example, И is U+0418: the upper bits give 0xD0 and the low six give 0x98.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // CP866 has nothing beyond the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <typename CodeToUnicode>
std::string toUtf8(std::string_view cp866, CodeToUnicode codeToUnicode) {
    std::string out;
    out.reserve(cp866.size() * 2);
    // Without the cast, codes from 0x80 up would be negative where char is signed.
    for (const char code : cp866) appendUtf8(out, codeToUnicode(static_cast<std::uint8_t>(code)));
    return out;
}

}  // namespace

std::string cp866ToUtf8(std::string_view cp866) { return toUtf8(cp866, cp866ToUnicode); }

std::string cp866ToUtf8Glyphs(std::string_view cp866) { return toUtf8(cp866, cp866GlyphToUnicode); }

std::string utf8ToCp866(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character character = decodeUtf8(utf8, i);
        const auto code = character.valid ? unicodeToCp866(character.value) : std::nullopt;
        out += code ? static_cast<char>(*code) : replacement;
        // Invalid input must also advance, or the loop would never end.
        i += character.size;
    }
    return out;
}

}  // namespace platform
