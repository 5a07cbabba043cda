/*
 * Opens an SDL window for the display and hands it on as the general interactive screen, or passes
 * back the outcome that says why not.
 */
#include "platform/host/screen_opening.h"

#include "platform/host/sdl_window.h"

namespace platform {

Result<std::unique_ptr<InteractiveScreen>> openScreen(const Display& display,
                                                      const std::string& title, bool) {
    Result<std::unique_ptr<SdlWindow>> window = SdlWindow::open(display, title);
    if (!window.ok()) return window.outcome();
    return std::unique_ptr<InteractiveScreen>(std::move(window).value());
}

void tellProgramEnded(int) {}

}  // namespace platform
