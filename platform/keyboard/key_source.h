#pragma once
// Where key strokes and mouse events come from: a window, or a key script. The host supplies
// one. A program that reads only keys never sees the mouse: its events are passed over.

#include "platform/keyboard/input_event.h"
#include "platform/keyboard/keys.h"

namespace platform {

class KeySource {
public:
    virtual ~KeySource() = default;
    // Blocks until a key is there and takes it. May end the program (see ProgramExit).
    virtual KeyEvent waitKey() = 0;
    // Whether a key is waiting; takes nothing. Returns at once.
    virtual bool keyWaiting() = 0;
    // As waitKey and keyWaiting, for a key or a mouse event; a source without a mouse gives
    // only keys.
    virtual InputEvent waitEvent() { return InputEvent::of(waitKey()); }
    virtual bool eventWaiting() { return keyWaiting(); }
};

}  // namespace platform
