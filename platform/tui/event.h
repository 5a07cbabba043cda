#pragma once
// What views handle: a key, a mouse event, a command (chosen from a menu, a button, a key) or
// a broadcast (told to every view of a dialog). A view that has dealt with an event clears it.

#include "platform/keyboard/input_event.h"

namespace platform::tui {

struct Event {
    enum class Kind { Nothing, Key, Mouse, Command, Broadcast };
    Kind kind = Kind::Nothing;
    KeyEvent key;
    MouseEvent mouse;
    int command = 0;             // Command, Broadcast
    const void* from = nullptr;  // Broadcast: the view that tells

    static Event ofInput(const InputEvent& input) {
        Event event;
        event.kind = input.isKey() ? Kind::Key : Kind::Mouse;
        event.key = input.key;
        event.mouse = input.mouse;
        return event;
    }
    static Event ofCommand(int command) {
        Event event;
        event.kind = Kind::Command;
        event.command = command;
        return event;
    }
    static Event ofBroadcast(int command, const void* from) {
        Event event = ofCommand(command);
        event.kind = Kind::Broadcast;
        event.from = from;
        return event;
    }

    bool isKey() const { return kind == Kind::Key; }
    bool isMouse() const { return kind == Kind::Mouse; }
    bool isMouseDown() const { return isMouse() && mouse.kind == MouseEvent::Kind::Down; }
    bool isCommand() const { return kind == Kind::Command; }
    bool isBroadcast() const { return kind == Kind::Broadcast; }
    bool handled() const { return kind == Kind::Nothing; }
    void clear() { kind = Kind::Nothing; }
};

}  // namespace platform::tui
