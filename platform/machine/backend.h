#pragma once
// What a host gives a program: keys, time, sound, and showing the display. The window host
// and the key-script host implement it.

#include "platform/console/pause_and_sound.h"
#include "platform/keyboard/desktop_clipboard.h"
#include "platform/keyboard/key_source.h"
#include "platform/machine/date_time.h"

namespace platform {

class Backend : public KeySource, public PauseAndSound {
public:
    virtual DateTime now() = 0;
    // Milliseconds since the program started (virtual in a key script).
    virtual long long elapsedMilliseconds() = 0;
    // The desktop's clipboard, where the program runs in a window.
    virtual DesktopClipboard* desktopClipboard() { return nullptr; }
};

}  // namespace platform
