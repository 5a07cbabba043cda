#pragma once
// The window a program is shown in, as the hosts use it. Its SDL2 implementation (SdlWindow)
// lives in a module of its own beside the programs, loaded only when a window is wanted, so that
// a batch run or a key script starts without SDL2 and the libraries it brings.

#include "platform/host/presenter.h"
#include "platform/keyboard/desktop_clipboard.h"
#include "platform/keyboard/input_event.h"
#include "platform/text/outcome.h"
#include "platform/video/display.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class HostWindow : public Presenter, public DesktopClipboard {
public:
    // The program has been running (it may have drawn): the next wait shows the display.
    virtual void programRan() = 0;
    // Waits for events (showing the display where it may have changed) until an input is there
    // or the time is over.
    virtual void waitForInput(int milliseconds) = 0;
    // keysOnly: mouse events before the next key are passed over.
    virtual std::optional<InputEvent> takeInput(bool keysOnly) = 0;
    virtual bool hasInput(bool keysOnly) = 0;
};

// The window showing the display, or why there is none (no display to open it on, the window
// module missing), in English.
Result<std::unique_ptr<HostWindow>> openHostWindow(const Display& display,
                                                   const std::string& title);

// The program has ended with the status: a browser's page says so; a desktop needs nothing.
void tellProgramEnded(int status);

}  // namespace platform
