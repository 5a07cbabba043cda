/*
 * Saves the whole screen as a PNG under the lowest screen number not yet taken in the folder.
 */
#include "platform/host/screen_print.h"

#include "platform/host/shot.h"

#include <cstdio>

namespace platform {

namespace {

std::filesystem::path firstFreeName(const std::filesystem::path& folder) {
    for (int number = 1;; ++number) {
        char name[32];
        // The two digits are a minimum: screen99.png is followed by screen100.png.
        std::snprintf(name, sizeof name, "screen%02d.png", number);
        // A name is taken by anything under it, a link to nothing too.
        std::error_code error;
        const std::filesystem::file_status status =
            std::filesystem::symlink_status(folder / name, error);
        // A missing name may set the error as well, so it is tested first. Another error ends the
        // search with an empty path, which printScreen reports.
        if (status.type() == std::filesystem::file_type::not_found) return folder / name;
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
