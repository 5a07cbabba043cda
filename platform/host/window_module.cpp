#include "platform/host/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {

namespace {

// Beside the program first, where a build puts it and a copy of the program folder takes it;
// then in the build's own program folder, for the test programs built elsewhere.
std::vector<std::filesystem::path> modulePlaces() {
    std::vector<std::filesystem::path> places;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) places.push_back(program.parent_path() / windowModuleName);
    places.push_back(std::filesystem::path(CONTROLLAB_BIN_DIR) / windowModuleName);
    return places;
}

}  // namespace

Result<std::unique_ptr<HostWindow>> openHostWindow(const Display& display,
                                                   const std::string& title) {
    std::string why = std::string("no window module ") + windowModuleName;
    for (const std::filesystem::path& place : modulePlaces()) {
        // Loaded once and kept: the window's code must stay while the program runs.
        void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            if (std::error_code missing; std::filesystem::exists(place, missing)) {
                why = ::dlerror();
            }
            continue;
        }
        const auto open = reinterpret_cast<OpenWindowFunction>(::dlsym(module, openWindowSymbol));
        if (!open) return Outcome::failure(place.string() + " has no " + openWindowSymbol);
        std::string failure;
        std::unique_ptr<HostWindow> window(open(display, title, &failure));
        if (!window) return Outcome::failure(failure);
        return window;
    }
    return Outcome::failure(why);
}

void tellProgramEnded(int) {}

}  // namespace platform
