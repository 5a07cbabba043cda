/*
 * Saves the display's picture as a PNG under the lowest free number in a folder, and hands back
 * the path or the reason it failed.
 */
#include "platform/host/screen_print.h"

#include "platform/host/shot.h"

#include <cstdio>

namespace platform {

namespace {

std::filesystem::path firstFreeName(const std::filesystem::path& folder) {
    for (int number = 1;; ++number) {
        char name[32];
        // The width is a minimum: screen99.png is followed by screen100.png.
        std::snprintf(name, sizeof name, "screen%02d.png", number);
        std::error_code error;
        if (!std::filesystem::exists(folder / name, error) && !error) return folder / name;
        // The empty path tells printScreen that the folder could not be examined; trying further
        // numbers might never end.
        if (error) return {};
    }
}

}  // namespace

Result<std::filesystem::path> printScreen(const Display& display,
                                          const std::filesystem::path& folder) {
    const std::filesystem::path file = firstFreeName(folder);
    if (file.empty())
        return Outcome::failure("cannot look into " + folder.string(), folder.string());
    if (Outcome written = writePng(display.render(true), file); !written.ok()) return written;
    return file;
}

}  // namespace platform
