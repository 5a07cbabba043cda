#pragma once
// The mouse as a program sees it: a button pressed or released, the pointer moved, the wheel
// turned, each with the text cell under the pointer and, in graphics modes, its pixel.

#include <cstdint>

namespace platform {

namespace mouse {
// Buttons, as bits of MouseEvent::buttons.
inline constexpr std::uint8_t Left = 1;
inline constexpr std::uint8_t Right = 2;
inline constexpr std::uint8_t Middle = 4;
}  // namespace mouse

struct MouseEvent {
    enum class Kind : std::uint8_t { Down, Up, Move, Wheel };
    Kind kind = Kind::Move;
    int column = 1;  // the 80x25 cell under the pointer, 1-based
    int row = 1;
    int x = 0;  // the pixel of the mode under the pointer (in text mode of its 640x400 picture)
    int y = 0;
    std::uint8_t button = 0;   // Down, Up: the button that went down or up
    std::uint8_t buttons = 0;  // the buttons held after the event
    bool doubleClick = false;  // Down: the second press of a double click
    int wheelSteps = 0;        // Wheel: steps turned, negative away from the user (up)

    friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

}  // namespace platform
