/*
 * Builds a printable quote by walking the UTF-8 text one decoded character at a time and replacing
 * whatever would break the line or be ambiguous with an escape. The limit counts source
 * characters, so escapes may make the quote longer than the limit.
 */
#include "platform/text/quoted_word.h"

#include "platform/text/utf8_decoding.h"

namespace platform {
namespace {

std::string hexByte(unsigned char byte) {
    constexpr char digits[] = "0123456789ABCDEF";
    // The high half of the byte comes first: 0x1B gives \x1B.
    return std::string("\\x") + digits[byte >> 4] + digits[byte & 0x0F];
}

// How one character of the word stands in the quote.
std::string shown(std::string_view utf8, std::size_t at, const Utf8Character& character) {
    if (!character.valid) return hexByte(static_cast<unsigned char>(utf8[at]));
    switch (character.value) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        case '"': return "\\\"";
        case '\\': return "\\\\";
        default: break;
    }
    const bool control = character.value < 0x20 || character.value == 0x7F ||
                         (character.value >= 0x80 && character.value < 0xA0);
    // Here the code point is shown, not its encoding: U+0085 takes two bytes in UTF-8 but appears
    // as \x85. It is below 0xA0, so it fits one byte.
    if (control) return hexByte(static_cast<unsigned char>(character.value));
    return std::string(utf8.substr(at, character.size));
}

}  // namespace

std::string quotedWord(std::string_view utf8, std::size_t maxCharacters) {
    std::string quote = "\"";
    std::size_t at = 0;
    for (std::size_t count = 0; at < utf8.size() && count < maxCharacters; ++count) {
        const Utf8Character character = decodeUtf8(utf8, at);
        // A malformed sequence is shown byte by byte.
        const std::size_t size = character.valid ? character.size : 1;
        quote += shown(utf8, at, character);
        at += size;
    }
    // Text left over means the limit stopped the loop; a word of exactly the limit gets no
    // ellipsis.
    if (at < utf8.size()) quote += "…";
    return quote + "\"";
}

}  // namespace platform
