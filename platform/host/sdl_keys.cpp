/*
 * Turns an SDL key press into a PC key event: a character code, a scan code and the shift keys
 * held. Function keys, editing keys, control keys and Ctrl or Alt chords are tried in that order,
 * and the first match is the answer. The first three go by the key's symbol, the chords by its
 * place on the keyboard. A key that none of them knows gives nothing.
 */
#include "platform/host/sdl_keys.h"

namespace platform {

namespace {

std::uint8_t heldKeys(Uint16 modifiers) {
    std::uint8_t held = shift::None;
    // SDL's KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and the right key, so the
    // result does not tell the two sides apart.
    if (modifiers & KMOD_SHIFT) held |= shift::Shift;
    if (modifiers & KMOD_CTRL) held |= shift::Ctrl;
    if (modifiers & KMOD_ALT) held |= shift::Alt;
    return held;
}

// Character code 0 marks a key that types no character; the program must look at the scan code to
// know which it is.
KeyEvent extended(int scanCode, std::uint8_t held) {
    return KeyEvent{0, static_cast<std::uint8_t>(scanCode), held};
}

KeyEvent character(int code, int scanCode, std::uint8_t held) {
    return KeyEvent{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(scanCode), held};
}

std::optional<KeyEvent> functionKey(SDL_Keycode sym, std::uint8_t held) {
    int number = 0;
    // SDL numbers F1 to F12 in one run, so the distance from F1 plus 1 is the key's number: F3
    // gives 2 + 1 = 3.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) number = static_cast<int>(sym - SDLK_F1) + 1;
    if (number == 0) return std::nullopt;
    // One modifier picks the scan code, Alt before Ctrl before Shift: Ctrl-Alt-F5 gives altF(5),
    // while held still reports both keys.
    if (held & shift::Alt) return extended(scan::altF(number), held);
    if (held & shift::Ctrl) return extended(scan::ctrlF(number), held);
    if (held & shift::Shift) return extended(scan::shiftF(number), held);
    return extended(scan::f(number), held);
}

struct EditingKey {
    int plain;
    int withCtrl;  // 0: Ctrl gives the plain code
};

// The keypad keys act as the editing keys when Num Lock is off.
std::optional<EditingKey> editingKey(SDL_Keycode sym, bool numLock) {
    switch (sym) {
        case SDLK_UP: return EditingKey{scan::Up, scan::CtrlUp};
        case SDLK_DOWN: return EditingKey{scan::Down, scan::CtrlDown};
        case SDLK_LEFT: return EditingKey{scan::Left, scan::CtrlLeft};
        case SDLK_RIGHT: return EditingKey{scan::Right, scan::CtrlRight};
        case SDLK_HOME: return EditingKey{scan::Home, scan::CtrlHome};
        case SDLK_END: return EditingKey{scan::End, scan::CtrlEnd};
        case SDLK_PAGEUP: return EditingKey{scan::PgUp, scan::CtrlPgUp};
        case SDLK_PAGEDOWN: return EditingKey{scan::PgDn, scan::CtrlPgDn};
        case SDLK_INSERT: return EditingKey{scan::Ins, scan::CtrlIns};
        case SDLK_DELETE: return EditingKey{scan::Del, scan::CtrlDel};
        default: break;
    }
    // With Num Lock on, the keypad's digits and point are characters, so they are left to the text
    // input.
    if (numLock) return std::nullopt;
    switch (sym) {
        // The call goes one level deep, since the first switch answers for the arrow; the true
        // passed on is never looked at.
        case SDLK_KP_8: return editingKey(SDLK_UP, true);
        case SDLK_KP_2: return editingKey(SDLK_DOWN, true);
        case SDLK_KP_4: return editingKey(SDLK_LEFT, true);
        case SDLK_KP_6: return editingKey(SDLK_RIGHT, true);
        case SDLK_KP_7: return editingKey(SDLK_HOME, true);
        case SDLK_KP_1: return editingKey(SDLK_END, true);
        case SDLK_KP_9: return editingKey(SDLK_PAGEUP, true);
        case SDLK_KP_3: return editingKey(SDLK_PAGEDOWN, true);
        case SDLK_KP_0: return editingKey(SDLK_INSERT, true);
        case SDLK_KP_PERIOD: return editingKey(SDLK_DELETE, true);
        default: return std::nullopt;
    }
}

std::optional<KeyEvent> controlKey(SDL_Keycode sym, std::uint8_t held) {
    const bool ctrl = held & shift::Ctrl;
    const bool alt = held & shift::Alt;
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Alt is tested before Ctrl, so Ctrl-Alt-Enter also gives the form without a
            // character. SdlWindow keeps Alt-Enter for full screen and does not ask here for it.
            if (alt) return extended(0x1C, held);
            return character(ctrl ? keys::CtrlEnter : keys::Enter, 0x1C, held);
        case SDLK_ESCAPE: return character(keys::Esc, 0x01, held);
        case SDLK_BACKSPACE:
            if (alt) return extended(0x0E, held);
            return character(ctrl ? 127 : keys::Backspace, 0x0E, held);
        case SDLK_TAB:
            // Shift is tested first, so Ctrl-Shift-Tab counts as Shift-Tab.
            if (held & shift::Shift) return extended(scan::ShiftTab, held);
            if (ctrl) return extended(0x94, held);
            return character(keys::Tab, 0x0F, held);
        default: return std::nullopt;
    }
}

// Ctrl or Alt with a letter or (Alt) a top-row digit, by the key's place on the keyboard, so
// that Alt-X is Alt-X in a Russian layout too.
std::optional<KeyEvent> chordKey(SDL_Scancode place, std::uint8_t held) {
    const bool ctrl = held & shift::Ctrl;
    const bool alt = held & shift::Alt;
    // Shift alone makes no chord: a capital letter is ordinary text.
    if (!ctrl && !alt) return std::nullopt;
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        // SDL's places for A to Z follow one another, so C, two after A, gives 'A' + 2 = 'C'.
        const char letter = static_cast<char>('A' + (place - SDL_SCANCODE_A));
        // Alt wins over Ctrl: Ctrl-Alt-C gives the Alt-C stroke, with no control character.
        if (alt) return extended(scan::letterScan(letter), held);
        return character(keys::ctrl(letter), scan::letterScan(letter), held);
    }
    if (alt && place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) {
        // SDL puts the place of 0 after that of 9, so 0 needs its own case; for 5 the sum is 1 + 4
        // = 5. Ctrl with a digit but no Alt gives nothing.
        const int digit = place == SDL_SCANCODE_0 ? 0 : 1 + (place - SDL_SCANCODE_1);
        return extended(scan::altDigit(digit), held);
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> pcKeyFor(const SDL_Keysym& key) {
    const std::uint8_t held = heldKeys(key.mod);
    if (auto function = functionKey(key.sym, held)) return function;
    // Num Lock is read from key.mod, because heldKeys keeps only Shift, Ctrl and Alt.
    if (const auto editing = editingKey(key.sym, (key.mod & KMOD_NUM) != 0)) {
        const bool ctrl = held & shift::Ctrl;
        return extended(ctrl ? editing->withCtrl : editing->plain, held);
    }
    if (auto control = controlKey(key.sym, held)) return control;
    // Being last, this also settles the rest: an empty result means the press itself makes no key
    // stroke, and SdlWindow then queues nothing for it.
    return chordKey(key.scancode, held);
}

}  // namespace platform
