#pragma once
// Text of the programs (CP866 bytes, one byte per character cell) to and from UTF-8.

#include <string>
#include <string_view>

#include "platform/text/cp866_codes.h"

namespace platform {

// For files and standard output: control codes (CR, LF, TAB, ...) stay as themselves.
std::string cp866ToUtf8(std::string_view cp866);

// For text dumps of screens: every code as the glyph the PC screen shows (0x01 ☺ .. 0x1F ▼,
// 0x7F ⌂); 0x00 and 0xFF become a blank.
std::string cp866ToUtf8Glyphs(std::string_view cp866);

// What the screen shows for a letter the code page lacks (■): in messages and names shown.
inline constexpr char unshownLetter = '\xFE';

// Accepts both forms above. A character the code page lacks, and each malformed UTF-8
// sequence, becomes `replacement`.
std::string utf8ToCp866(std::string_view utf8, char replacement = '?');

}  // namespace platform
