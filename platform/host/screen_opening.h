#pragma once
// The screen an interactive run (or a visible key script) is shown on: the SDL window on a
// desktop, the page's canvas in a browser. Each build links the one it has.

#include "platform/host/interactive_screen.h"
#include "platform/text/outcome.h"
#include "platform/video/display.h"

#include <memory>
#include <string>

namespace platform {

// The screen, or why there is none (no display to open it on), in English. replay: a key script
// plays on it.
Result<std::unique_ptr<InteractiveScreen>> openScreen(const Display& display,
                                                      const std::string& title, bool replay);

// The program has ended with the status; a page says so, a desktop needs nothing.
void tellProgramEnded(int status);

}  // namespace platform
