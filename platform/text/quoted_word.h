#pragma once
// A word the user gave, quoted in a message on a terminal: whatever its bytes, the quote is one
// short line of valid UTF-8 that shows what was given.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t quotedCharacters = 24;

// "word" in double quotes. A control character is shown as \n, \r, \t or \xNN, a byte that is
// not part of valid UTF-8 as \xNN, a quote and a backslash with a backslash before them; after
// `maxCharacters` characters of the word the quote ends in "…".
std::string quotedWord(std::string_view utf8, std::size_t maxCharacters = quotedCharacters);

}  // namespace platform
