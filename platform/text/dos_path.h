#pragma once
// File names as the old programs wrote them ("ves\ves3.dat", "Ves\Teor.txt") on a file system
// that tells case apart.

#include <filesystem>
#include <string_view>

namespace platform {

// `dosName` is CP866 text, as the programs hold names. "\" separates components like "/". Each
// component is matched against what exists: an exact match first, else one that differs only in
// case (Latin and Cyrillic letters; the first in name order when several do). A component that
// does not exist is kept as written, so a new file can be created under that name. A dosName
// starting with a separator is absolute and is not joined to `folder`.
std::filesystem::path resolveDosPath(const std::filesystem::path& folder, std::string_view dosName);

}  // namespace platform
