#pragma once
// Key codes as the PC's keyboard services deliver them: a character code 1..255 (CP866), or
// 0 followed by the scan code of an extended key.

#include <cstdint>

namespace platform {

// Character codes of the keys that have one.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int CtrlEnter = 10;
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int Space = 32;

// Ctrl-A .. Ctrl-Z give 1 .. 26.
constexpr int ctrl(char letter) { return (letter >= 'a' ? letter - 'a' : letter - 'A') + 1; }
inline constexpr int CtrlA = 1, CtrlB = 2, CtrlC = 3, CtrlD = 4, CtrlE = 5, CtrlF = 6, CtrlG = 7,
                     CtrlH = 8, CtrlI = 9, CtrlJ = 10, CtrlK = 11, CtrlL = 12, CtrlM = 13,
                     CtrlN = 14, CtrlO = 15, CtrlP = 16, CtrlQ = 17, CtrlR = 18, CtrlS = 19,
                     CtrlT = 20, CtrlU = 21, CtrlV = 22, CtrlW = 23, CtrlX = 24, CtrlY = 25,
                     CtrlZ = 26;
}  // namespace keys

// Scan codes: the byte that follows 0 for an extended key.
namespace scan {
inline constexpr int ShiftTab = 0x0F;

inline constexpr int F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40, F7 = 0x41,
                     F8 = 0x42, F9 = 0x43, F10 = 0x44, F11 = 0x85, F12 = 0x86;
inline constexpr int ShiftF1 = 0x54, ShiftF10 = 0x5D, ShiftF11 = 0x87, ShiftF12 = 0x88;
inline constexpr int CtrlF1 = 0x5E, CtrlF10 = 0x67, CtrlF11 = 0x89, CtrlF12 = 0x8A;
inline constexpr int AltF1 = 0x68, AltF10 = 0x71, AltF11 = 0x8B, AltF12 = 0x8C;

// Function key n (1..12) alone and with Shift, Ctrl or Alt.
constexpr int f(int n) { return n <= 10 ? F1 + n - 1 : F11 + n - 11; }
constexpr int shiftF(int n) { return n <= 10 ? ShiftF1 + n - 1 : ShiftF11 + n - 11; }
constexpr int ctrlF(int n) { return n <= 10 ? CtrlF1 + n - 1 : CtrlF11 + n - 11; }
constexpr int altF(int n) { return n <= 10 ? AltF1 + n - 1 : AltF11 + n - 11; }

inline constexpr int Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B, Right = 0x4D, End = 0x4F,
                     Down = 0x50, PgDn = 0x51, Ins = 0x52, Del = 0x53;
inline constexpr int CtrlLeft = 0x73, CtrlRight = 0x74, CtrlEnd = 0x75, CtrlPgDn = 0x76,
                     CtrlHome = 0x77, CtrlPgUp = 0x84, CtrlUp = 0x8D, CtrlDown = 0x91,
                     CtrlIns = 0x92, CtrlDel = 0x93;

// Alt with a letter: the scan code of the letter's key.
inline constexpr int AltQ = 0x10, AltW = 0x11, AltE = 0x12, AltR = 0x13, AltT = 0x14, AltY = 0x15,
                     AltU = 0x16, AltI = 0x17, AltO = 0x18, AltP = 0x19, AltA = 0x1E, AltS = 0x1F,
                     AltD = 0x20, AltF = 0x21, AltG = 0x22, AltH = 0x23, AltJ = 0x24, AltK = 0x25,
                     AltL = 0x26, AltZ = 0x2C, AltX = 0x2D, AltC = 0x2E, AltV = 0x2F, AltB = 0x30,
                     AltN = 0x31, AltM = 0x32;
// Alt with a digit of the top row: Alt-1 .. Alt-9, Alt-0.
constexpr int altDigit(int digit) { return digit == 0 ? 0x81 : 0x78 + digit - 1; }

// The scan code of a letter's key (A..Z, either case), which Alt with that letter delivers
// as its extended code; 0 for anything else.
constexpr int letterScan(char letter) {
    constexpr std::uint8_t byLetter[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                           0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                           0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    if (letter >= 'a' && letter <= 'z') return byLetter[letter - 'a'];
    if (letter >= 'A' && letter <= 'Z') return byLetter[letter - 'A'];
    return 0;
}
}  // namespace scan

// Which of Shift, Ctrl and Alt were held, as bits.
namespace shift {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Shift = 1;
inline constexpr std::uint8_t Ctrl = 2;
inline constexpr std::uint8_t Alt = 4;
}  // namespace shift

// One key stroke as a whole. code 0 means an extended key, whose scan code is in scan; for a
// character key scan is the key's scan code where it is known, otherwise 0.
struct KeyEvent {
    std::uint8_t code = 0;
    std::uint8_t scan = 0;
    std::uint8_t shift = shift::None;

    bool extended() const { return code == 0; }
    // The character key with this CP866 code.
    bool is(int character) const { return code == character; }
    // The extended key with this scan code.
    bool isExtended(int scanCode) const { return extended() && scan == scanCode; }
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

}  // namespace platform
