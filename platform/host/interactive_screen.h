#pragma once
// A screen a person sits at: it shows the display and gives their keys and mouse. The SDL
// window and the browser page are such screens; the window host runs a program on either.

#include "platform/host/presenter.h"
#include "platform/keyboard/desktop_clipboard.h"
#include "platform/keyboard/input_event.h"

#include <optional>

namespace platform {

class InteractiveScreen : public Presenter {
public:
    // Waits for events (showing the display) until an input is there or the time is over.
    virtual void waitForInput(int milliseconds) = 0;
    // keysOnly: mouse events before the next key are passed over.
    virtual std::optional<InputEvent> takeInput(bool keysOnly) = 0;
    virtual bool hasInput(bool keysOnly) = 0;
    // The desktop's clipboard, where the screen has one.
    virtual DesktopClipboard* clipboard() { return nullptr; }
};

}  // namespace platform
