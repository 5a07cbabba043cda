#pragma once
// The PC a program runs on: its display, the drawing library, the text screen, the keyboard,
// time and the speaker. runProgram makes one and hands it to the program.

#include "platform/console/console.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/backend.h"
#include "platform/machine/date_time.h"
#include "platform/video/display.h"

namespace platform {

class Graphics;

class Pc {
public:
    Pc(Backend& backend, Display& display, Graphics& graphics, Console& console, Keyboard& keyboard)
        : backend_(backend),
          display_(display),
          graphics_(graphics),
          console_(console),
          keyboard_(keyboard) {}

    Display& display() { return display_; }
    Graphics& graphics() { return graphics_; }
    Console& console() { return console_; }
    Keyboard& keyboard() { return keyboard_; }

    // Blocking as on the PC; both may end the program (ProgramExit).
    void delay(int milliseconds) { backend_.delay(milliseconds); }
    void beep(int frequencyHz, int durationMs) { backend_.beep(frequencyHz, durationMs); }

    DateTime now() { return backend_.now(); }
    DesktopClipboard* desktopClipboard() { return backend_.desktopClipboard(); }
    long long elapsedMilliseconds() { return backend_.elapsedMilliseconds(); }

private:
    Backend& backend_;
    Display& display_;
    Graphics& graphics_;
    Console& console_;
    Keyboard& keyboard_;
};

}  // namespace platform
