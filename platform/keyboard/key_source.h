#pragma once
// Where key strokes come from: a window, or a key script. The host supplies one.

#include "platform/keyboard/keys.h"

namespace platform {

class KeySource {
public:
    virtual ~KeySource() = default;
    // Blocks until a key is there and takes it. May end the program (see ProgramExit).
    virtual KeyEvent waitKey() = 0;
    // Whether a key is waiting; takes nothing. Returns at once.
    virtual bool keyWaiting() = 0;
};

}  // namespace platform
