// The entry of the window module: what openHostWindow looks up after loading it.

#include "platform/host/sdl_window.h"
#include "platform/host/window_module.h"

extern "C" __attribute__((visibility("default"))) platform::HostWindow* controllabOpenWindow(
    const platform::Display& display, const std::string& title, std::string* why) {
    platform::Result<std::unique_ptr<platform::SdlWindow>> opened =
        platform::SdlWindow::open(display, title);
    if (!opened.ok()) {
        *why = opened.message();
        return nullptr;
    }
    return std::move(opened).value().release();
}

// The module's entry has the type the loader expects.
static_assert(std::is_same_v<decltype(&controllabOpenWindow), OpenWindowFunction>);
