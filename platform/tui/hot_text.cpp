/*
 * Handles captions whose hot letter is marked by '~', and the matching of key strokes against that
 * letter. Drawing and measuring skip the marks, hotLetter extracts the letter in upper case, and
 * isAltOf and typesLetter compare it with a key.
 */
#include "platform/tui/hot_text.h"

namespace platform::tui {

namespace {

// The Latin key that types each Russian letter а..я on the Russian layout.
constexpr std::string_view russianKeys = "F,DULT;PBQRKVYJGHCNEA[WXIO]SM'.Z";

// For example 'й' (0xA9) becomes 0x89 in upper case, index 9, which gives 'Q'.
char latinKeyOf(char letter) {
    const auto code = static_cast<unsigned char>(upperCase(letter));
    if (code >= 0x80 && code <= 0x9F) return russianKeys[code - 0x80];
    if (code == 0xF0) return '`';  // Ё
    return static_cast<char>(code);
}

}  // namespace

int hotTextWidth(std::string_view text) {
    int width = 0;
    for (const char character : text)
        if (character != '~') ++width;
    return width;
}

char hotLetter(std::string_view text) {
    const std::size_t tilde = text.find('~');
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) return 0;
    return upperCase(text[tilde + 1]);
}

void drawHotText(Console& console, int column, int row, std::string_view text, std::uint8_t normal,
                 std::uint8_t hot, int width) {
    // Each '~' flips the attribute and uses no cell, so the width limit counts only drawn
    // characters.
    bool inHot = false;
    int written = 0;
    for (const char character : text) {
        if (character == '~') {
            inHot = !inHot;
            continue;
        }
        if (width >= 0 && written >= width) return;
        console.setCellAt(column + written++, row,
                          TextCell{static_cast<std::uint8_t>(character), inHot ? hot : normal});
    }
}

// CP866 splits the lower-case Russian letters into two ranges, hence two offsets.
char upperCase(char character) {
    const auto code = static_cast<unsigned char>(character);
    if (code >= 'a' && code <= 'z') return static_cast<char>(code - 32);
    if (code >= 0xA0 && code <= 0xAF) return static_cast<char>(code - 0x20);  // а..п
    if (code >= 0xE0 && code <= 0xEF) return static_cast<char>(code - 0x50);  // р..я
    if (code == 0xF1) return static_cast<char>(0xF0);                         // ё
    return character;
}

bool isAltOf(const KeyEvent& key, char letter) {
    if (!key.extended() || letter == 0) return false;
    const char latin = latinKeyOf(letter);
    const int letterScan = scan::letterScan(latin);
    // Zero means the key is not a letter key, so the digits are tried next.
    if (letterScan != 0) return key.scan == letterScan;
    if (latin >= '1' && latin <= '9') return key.scan == scan::altDigit(latin - '0');
    return latin == '0' && key.scan == scan::altDigit(0);
}

// The letter must be upper case already, as hotLetter returns it, because only the typed character
// is folded.
bool typesLetter(const KeyEvent& key, char letter) {
    return !key.extended() && letter != 0 && key.code >= 32 &&
           upperCase(static_cast<char>(key.code)) == letter;
}

bool sameKey(const KeyEvent& a, const KeyEvent& b) {
    if (a.extended() != b.extended()) return false;
    return a.extended() ? a.scan == b.scan : a.code == b.code;
}

bool isNoKey(const KeyEvent& key) { return key.code == 0 && key.scan == 0; }

}  // namespace platform::tui
