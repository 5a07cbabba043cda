/*
 * Turns a browser key event, given as its key name, its physical code and the modifier bits held,
 * into the character byte and scan code of a PC keyboard. The helpers are tried in a fixed order,
 * from named keys through chords to plain typing, and the first that recognises the key settles
 * the result. Each answers with an empty optional for a key it does not know, which passes the key
 * on to the next. With AltGr held, typing is the sole attempt. The code keeps no state between
 * calls, so the same arguments give the same answer.
 */
#include "platform/host/dom_keys.h"

#include "platform/host/key_names.h"
#include "platform/text/cp866.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Character byte 0 leaves the scan code to tell which key it was.
KeyEvent extended(int scanCode, std::uint8_t held) {
    return KeyEvent{0, static_cast<std::uint8_t>(scanCode), held};
}

KeyEvent character(int code, int scanCode, std::uint8_t held) {
    return KeyEvent{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(scanCode), held};
}

// "F12" gives 1 * 10 + 2 = 12; "F" alone is too short and stays a letter to be typed, and "F13" is
// out of range.
std::optional<KeyEvent> functionKey(std::string_view key, std::uint8_t held) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
    int number = 0;
    for (const char digit : key.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    if (number < 1 || number > 12) return std::nullopt;
    // One modifier decides, Alt before Ctrl before Shift, so Ctrl+Shift+F3 gives the Ctrl code;
    // held still carries both bits.
    if (held & shift::Alt) return extended(scan::altF(number), held);
    if (held & shift::Ctrl) return extended(scan::ctrlF(number), held);
    if (held & shift::Shift) return extended(scan::shiftF(number), held);
    return extended(scan::f(number), held);
}

// Shift and Alt pick no code of their own here: they show in the held bits alone.
struct EditingKey {
    std::string_view name;
    int plain;
    int withCtrl;
};

// With Num Lock off the keypad's keys are named as these keys already.
constexpr std::array<EditingKey, 10> editingKeys{{
    {"ArrowUp", scan::Up, scan::CtrlUp},
    {"ArrowDown", scan::Down, scan::CtrlDown},
    {"ArrowLeft", scan::Left, scan::CtrlLeft},
    {"ArrowRight", scan::Right, scan::CtrlRight},
    {"Home", scan::Home, scan::CtrlHome},
    {"End", scan::End, scan::CtrlEnd},
    {"PageUp", scan::PgUp, scan::CtrlPgUp},
    {"PageDown", scan::PgDn, scan::CtrlPgDn},
    {"Insert", scan::Ins, scan::CtrlIns},
    {"Delete", scan::Del, scan::CtrlDel},
}};

std::optional<KeyEvent> editingKey(std::string_view key, std::uint8_t held) {
    for (const EditingKey& editing : editingKeys) {
        if (editing.name == key)
            return extended(held & shift::Ctrl ? editing.withCtrl : editing.plain, held);
    }
    return std::nullopt;
}

std::optional<KeyEvent> controlKey(std::string_view key, std::uint8_t held) {
    const bool ctrl = held & shift::Ctrl;
    const bool alt = held & shift::Alt;
    if (key == "Enter") {
        if (alt) return extended(0x1C, held);
        return character(ctrl ? keys::CtrlEnter : keys::Enter, 0x1C, held);
    }
    if (key == "Escape") return character(keys::Esc, 0x01, held);
    if (key == "Backspace") {
        if (alt) return extended(0x0E, held);
        return character(ctrl ? 127 : keys::Backspace, 0x0E, held);
    }
    if (key == "Tab") {
        // Shift is tested first, so Ctrl+Shift+Tab counts as Shift+Tab.
        if (held & shift::Shift) return extended(scan::ShiftTab, held);
        if (ctrl) return extended(0x94, held);
        return character(keys::Tab, 0x0F, held);
    }
    return std::nullopt;
}

// Ctrl or Alt with a letter or (Alt) a top-row digit, by the key's place.
std::optional<KeyEvent> chordKey(std::string_view code, std::uint8_t held) {
    const bool ctrl = held & shift::Ctrl;
    const bool alt = held & shift::Alt;
    if (!ctrl && !alt) return std::nullopt;
    // The code names the position, not the letter typed: with a Russian layout the key may be "ф",
    // yet "KeyA" still gives Ctrl+A. With Alt held too, Alt wins.
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        const char letter = code[3];
        if (alt) return extended(scan::letterScan(letter), held);
        return character(keys::ctrl(letter), scan::letterScan(letter), held);
    }
    if (alt && code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return extended(scan::altDigit(code[5] - '0'), held);
    return std::nullopt;
}

// A key that types one character: its CP866 byte, as the layout made it.
std::optional<KeyEvent> typedKey(std::string_view key) {
    // One UTF-8 character takes at most four bytes, so longer names such as "Shift" stop here;
    // "Alt" passes but fails the one-byte test below.
    if (key.empty() || key.size() > 4) return std::nullopt;
    const std::string cp866 = utf8ToCp866(key, '\0');
    if (cp866.size() != 1) return std::nullopt;
    const auto code = static_cast<std::uint8_t>(cp866[0]);
    // Refuses control codes, and with them the '\0' handed to the conversion.
    if (code < 32) return std::nullopt;
    return keyTyping(code);
}

}  // namespace

std::optional<KeyEvent> pcKeyForDom(std::string_view key, std::string_view code,
                                    std::uint8_t held) {
    // Some systems report AltGr as Ctrl and Alt too; what it types is a character all the same.
    if (held & domAltGraph) return typedKey(key);
    if (auto function = functionKey(key, held)) return function;
    if (auto editing = editingKey(key, held)) return editing;
    if (auto control = controlKey(key, held)) return control;
    if (auto chord = chordKey(code, held)) return chord;
    // Without this, a chord not recognised above, such as Ctrl+1, would type a plain "1".
    if (held & (shift::Ctrl | shift::Alt)) return std::nullopt;
    return typedKey(key);
}

}  // namespace platform
