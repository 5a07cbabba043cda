#pragma once
// What a file dialog lists: the entries of a folder that match a wildcard, folders first (with
// ".." to go up), each with the name it shows in CP866 and the path it stands for.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/outcome.h"

namespace platform::tui {

struct FolderEntry {
    std::string shown;  // CP866; a character the code page lacks shows as a replacement
    std::filesystem::path path;
    bool folder = false;
    std::uintmax_t size = 0;
    std::time_t modified = 0;
};

// DOS wildcards: '*' any run of characters, '?' one; letters in either case.
bool matchesWildcard(std::string_view name, std::string_view wildcard);

// Folders (all of them, ".." first unless at the root) and the files that match, each group in
// name order regardless of case; or the failure that names the folder and the system's reason.
Result<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder,
                                            std::string_view wildcard);

// "NAME.DAT  1234  23.12.2026 15:04" for the information line.
std::string describeEntry(const FolderEntry& entry);

// The CP866 text of a path, for showing and for the program's own names.
std::string pathText(const std::filesystem::path& path);

}  // namespace platform::tui
