/*
 * Turns key names and character codes into KeyEvents: a character code, a scan code and the Shift,
 * Ctrl or Alt held. keyNamed folds the name to upper case once, then tries the table, the function
 * keys, Alt with a letter or digit, and Ctrl with a letter; the first match wins. Those helpers
 * compare with upper-case text only, so they rely on the folded name. keyTyping starts from a
 * CP866 code instead and looks up the scan code by character.
 */
#include "platform/host/key_names.h"

#include <array>
#include <cctype>
#include <string>

namespace platform {

namespace {

// The name is only a view, which is enough because the table is filled from string literals, and
// these last as long as the program.
struct NamedKey {
    std::string_view name;
    KeyEvent key;
};

// The character code is 0, so such a key is told apart by its scan code and the held keys alone.
constexpr KeyEvent extendedKey(int scanCode, std::uint8_t held = shift::None) {
    return KeyEvent{0, static_cast<std::uint8_t>(scanCode), held};
}

// Both codes are cut to one byte, so they must lie in 0..255.
constexpr KeyEvent characterKey(int code, int scanCode, std::uint8_t held = shift::None) {
    return KeyEvent{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(scanCode), held};
}

// Names written in upper case; lookups fold the name to upper case first.
constexpr std::array namedKeys{
    NamedKey{"ENTER", characterKey(keys::Enter, 0x1C)},
    NamedKey{"CTRL-ENTER", characterKey(keys::CtrlEnter, 0x1C, shift::Ctrl)},
    NamedKey{"ESC", characterKey(keys::Esc, 0x01)},
    NamedKey{"TAB", characterKey(keys::Tab, 0x0F)},
    NamedKey{"SHIFT-TAB", extendedKey(scan::ShiftTab, shift::Shift)},
    NamedKey{"BACKSPACE", characterKey(keys::Backspace, 0x0E)},
    NamedKey{"SPACE", characterKey(keys::Space, 0x39)},
    NamedKey{"INS", extendedKey(scan::Ins)},
    NamedKey{"DEL", extendedKey(scan::Del)},
    NamedKey{"SHIFT-INS", extendedKey(scan::Ins, shift::Shift)},
    NamedKey{"SHIFT-DEL", extendedKey(scan::Del, shift::Shift)},
    NamedKey{"CTRL-INS", extendedKey(scan::CtrlIns, shift::Ctrl)},
    NamedKey{"CTRL-DEL", extendedKey(scan::CtrlDel, shift::Ctrl)},
    NamedKey{"UP", extendedKey(scan::Up)},
    NamedKey{"DOWN", extendedKey(scan::Down)},
    NamedKey{"LEFT", extendedKey(scan::Left)},
    NamedKey{"RIGHT", extendedKey(scan::Right)},
    NamedKey{"HOME", extendedKey(scan::Home)},
    NamedKey{"END", extendedKey(scan::End)},
    NamedKey{"PGUP", extendedKey(scan::PgUp)},
    NamedKey{"PGDN", extendedKey(scan::PgDn)},
    NamedKey{"SHIFT-UP", extendedKey(scan::Up, shift::Shift)},
    NamedKey{"SHIFT-DOWN", extendedKey(scan::Down, shift::Shift)},
    NamedKey{"SHIFT-LEFT", extendedKey(scan::Left, shift::Shift)},
    NamedKey{"SHIFT-RIGHT", extendedKey(scan::Right, shift::Shift)},
    NamedKey{"SHIFT-HOME", extendedKey(scan::Home, shift::Shift)},
    NamedKey{"SHIFT-END", extendedKey(scan::End, shift::Shift)},
    NamedKey{"SHIFT-PGUP", extendedKey(scan::PgUp, shift::Shift)},
    NamedKey{"SHIFT-PGDN", extendedKey(scan::PgDn, shift::Shift)},
    NamedKey{"CTRL-UP", extendedKey(scan::CtrlUp, shift::Ctrl)},
    NamedKey{"CTRL-DOWN", extendedKey(scan::CtrlDown, shift::Ctrl)},
    NamedKey{"CTRL-LEFT", extendedKey(scan::CtrlLeft, shift::Ctrl)},
    NamedKey{"CTRL-RIGHT", extendedKey(scan::CtrlRight, shift::Ctrl)},
    NamedKey{"CTRL-HOME", extendedKey(scan::CtrlHome, shift::Ctrl)},
    NamedKey{"CTRL-END", extendedKey(scan::CtrlEnd, shift::Ctrl)},
    NamedKey{"CTRL-PGUP", extendedKey(scan::CtrlPgUp, shift::Ctrl)},
    NamedKey{"CTRL-PGDN", extendedKey(scan::CtrlPgDn, shift::Ctrl)},
};

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// bytes from 128 up have where char is signed.
std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& character : upper)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return upper;
}

// "12" -> 12; anything else -> nothing.
std::optional<int> smallNumber(std::string_view digits) {
    // Two digits at most keep the value within 0..99, so it cannot overflow. A leading zero is
    // accepted, which makes "F01" another name of F1.
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    int value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

std::optional<KeyEvent> functionKey(std::string_view name) {
    struct Prefix {
        std::string_view text;
        std::uint8_t held;
        // Gives the scan code for the number of the function key; each held key has its own
        // function, so the table pairs them.
        int (*scanOf)(int);
    };
    constexpr std::array prefixes{
        Prefix{"F", shift::None, scan::f},
        Prefix{"SHIFT-F", shift::Shift, scan::shiftF},
        Prefix{"CTRL-F", shift::Ctrl, scan::ctrlF},
        Prefix{"ALT-F", shift::Alt, scan::altF},
    };
    for (const Prefix& prefix : prefixes) {
        // The prefixes start with different letters, so at most one fits. "CTRL-F" without a
        // number fits its prefix but yields no number, and the name falls through to ctrlLetterKey
        // as Ctrl with the letter F; "ALT-F" reaches altLetterOrDigitKey in the same way.
        if (!name.starts_with(prefix.text)) continue;
        const auto number = smallNumber(name.substr(prefix.text.size()));
        if (number && *number >= 1 && *number <= 12)
            return extendedKey(prefix.scanOf(*number), prefix.held);
    }
    return std::nullopt;
}

std::optional<KeyEvent> altLetterOrDigitKey(std::string_view name) {
    // The exact length makes name[4] the one character after the dash; longer names are not Alt
    // keys here.
    if (name.size() != 5 || !name.starts_with("ALT-")) return std::nullopt;
    const char last = name[4];
    if (last >= 'A' && last <= 'Z') return extendedKey(scan::letterScan(last), shift::Alt);
    if (last >= '0' && last <= '9') return extendedKey(scan::altDigit(last - '0'), shift::Alt);
    return std::nullopt;
}

std::optional<KeyEvent> ctrlLetterKey(std::string_view name) {
    if (name.size() != 6 || !name.starts_with("CTRL-")) return std::nullopt;
    const char letter = name[5];
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    // Unlike an Alt key, a Ctrl letter carries a character code besides its scan code.
    return characterKey(keys::ctrl(letter), scan::letterScan(letter), shift::Ctrl);
}

// Scan codes of the keys of the top row and the punctuation keys, by the character they type
// without Shift (US layout; the Russian layout has the same keys).
int characterScan(std::uint8_t code) {
    constexpr std::string_view topRow = "1234567890-=";
    // The position in the row gives the scan code: '1' at 0 gives 0x02, '=' at 11 gives 0x0D.
    if (const auto position = topRow.find(static_cast<char>(code)); position != topRow.npos)
        return 0x02 + static_cast<int>(position);
    if (code == ' ') return 0x39;
    // Codes from 128 up, Russian letters among them, do not go to letterScan and get scan code 0.
    if (code < 128) return scan::letterScan(static_cast<char>(code));
    return 0;
}

}  // namespace

std::optional<KeyEvent> keyNamed(std::string_view name) {
    // "Ctrl-Enter" becomes "CTRL-ENTER" and is found in the table, while "Ctrl-C" matches neither
    // the table nor the next two helpers and ends in ctrlLetterKey.
    const std::string upper = upperCase(name);
    for (const NamedKey& named : namedKeys)
        if (named.name == upper) return named.key;
    if (auto key = functionKey(upper)) return key;
    if (auto key = altLetterOrDigitKey(upper)) return key;
    return ctrlLetterKey(upper);
}

// No held key is recorded, not even Shift for a capital letter.
KeyEvent keyTyping(std::uint8_t cp866) { return characterKey(cp866, characterScan(cp866)); }

}  // namespace platform
