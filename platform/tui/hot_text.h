#pragma once
// Texts with a hot letter between '~' ("~В~ыход"): their width on screen, drawing them in two
// attributes, and whether a key stroke is their hot key.

#include "platform/console/console.h"
#include "platform/keyboard/keys.h"

#include <cstdint>
#include <string_view>

namespace platform::tui {

// The cells the text takes: its characters without the '~'.
int hotTextWidth(std::string_view text);

// The character after the first '~', upper case; 0 when there is none.
char hotLetter(std::string_view text);

// Writes the text from (column, row), the parts between '~' in `hot`, the rest in `normal`;
// at most `width` cells when width >= 0.
void drawHotText(Console& console, int column, int row, std::string_view text, std::uint8_t normal,
                 std::uint8_t hot, int width = -1);

// CP866 upper case of Latin and Russian letters; other characters stay.
char upperCase(char character);

// Whether the key is Alt with the letter's key (on the Russian layout for Russian letters).
bool isAltOf(const KeyEvent& key, char letter);
// Whether the key types the letter, in either case.
bool typesLetter(const KeyEvent& key, char letter);

// Key strokes as the menus and status line name them.
constexpr KeyEvent functionKey(int n) { return KeyEvent{0, std::uint8_t(scan::f(n)), shift::None}; }
constexpr KeyEvent altKey(char letter) {
    return KeyEvent{0, std::uint8_t(scan::letterScan(letter)), shift::Alt};
}
constexpr KeyEvent altFunctionKey(int n) {
    return KeyEvent{0, std::uint8_t(scan::altF(n)), shift::Alt};
}
// Two strokes are the same key when their codes agree (the scan code for extended keys);
// the Shift bits of a character do not matter.
bool sameKey(const KeyEvent& a, const KeyEvent& b);
bool isNoKey(const KeyEvent& key);

}  // namespace platform::tui
