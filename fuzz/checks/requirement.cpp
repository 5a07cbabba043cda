/*
 * Two scans over written text: one searches for the spellings of non-finite numbers, the other
 * decodes character by character.
 */
#include "fuzz/checks/requirement.h"

#include <algorithm>
#include <cctype>

#include "platform/text/utf8_decoding.h"

namespace fuzz {

// Words count too, not just numbers: "information" contains "INF" once in capitals.
bool holdsNoNonFiniteNumber(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("INF") == std::string::npos && upper.find("NAN") == std::string::npos;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const platform::Utf8Character character = platform::decodeUtf8(text, at);
        if (!character.valid) return false;
        // The loop ends only because a valid character has a size of at least 1.
        at += character.size;
    }
    return true;
}

}  // namespace fuzz
