#pragma once
// Files written into a folder the user gave (shots, batch outputs) stay in that folder: a
// symbolic link there that leads out of it, or to nothing, is refused, not written through.

#include <filesystem>

#include "platform/text/outcome.h"

namespace platform {

enum class LinkPlace {
    NoLink,    // no symbolic link under that name (a file, a folder, or nothing yet)
    Inside,    // a link to an existing file in the link's folder or below it
    Outside,   // a link that leads out of the link's folder
    Dangling,  // a link to nothing (or looping): writing would create a file where it points
};

LinkPlace linkPlace(const std::filesystem::path& file);

// Success unless `file` is a link that leads out of its folder or to nothing; then the failure
// to write it ("Не удается записать файл NAME: ссылка ведет за пределы папки", CP866).
Outcome refuseLinkOutOfFolder(const std::filesystem::path& file);

}  // namespace platform
