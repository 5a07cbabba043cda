/*
 * Sorts a path by where its symbolic link really ends, then turns the two refused cases into a
 * CP866 failure. Both the folder and the target are resolved before they are compared, so a folder
 * itself reached through a link still matches.
 */
#include "platform/text/link_guard.h"

#include <algorithm>

#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"

namespace platform {

namespace fs = std::filesystem;
using namespace literals;

LinkPlace linkPlace(const fs::path& file) {
    std::error_code error;
    // symlink_status does not follow the link; a name that does not exist also ends here as
    // NoLink.
    if (!fs::is_symlink(fs::symlink_status(file, error))) return LinkPlace::NoLink;
    const fs::file_status target = fs::status(file, error);
    if (error || !fs::exists(target)) return LinkPlace::Dangling;
    // A bare file name has an empty parent, so the current folder stands for it.
    const fs::path folder =
        fs::weakly_canonical(file.has_parent_path() ? file.parent_path() : fs::path("."), error);
    if (error) return LinkPlace::Dangling;
    const fs::path resolved = fs::canonical(file, error);
    if (error) return LinkPlace::Dangling;
    // Inside when the folder's components begin the target's, and the target is not the folder.
    const auto [folderEnd, targetAt] =
        std::mismatch(folder.begin(), folder.end(), resolved.begin(), resolved.end());
    // Whole components are compared: for folder /a/b, /a/b/c/x is Inside, while /a/bc/x differs at
    // the second name and is Outside.
    const bool below = folderEnd == folder.end() && targetAt != resolved.end();
    return below ? LinkPlace::Inside : LinkPlace::Outside;
}

Outcome refuseLinkOutOfFolder(const fs::path& file) {
    const LinkPlace place = linkPlace(file);
    if (place != LinkPlace::Outside && place != LinkPlace::Dangling) return Outcome::success();
    const std::string name = utf8ToCp866(file.string(), unshownLetter);
    return Outcome::failure(
        "Не удается записать файл "_cp866 + name + ": " +
            (place == LinkPlace::Outside ? std::string("ссылка ведет за пределы папки"_cp866)
                                         : std::string("ссылка никуда не ведет"_cp866)),
        name);
}

}  // namespace platform
