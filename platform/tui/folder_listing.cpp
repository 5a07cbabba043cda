/*
 * Reads one folder into a sorted list for the file dialog and makes the texts that describe its
 * entries. listFolder converts each name to CP866, filters files by matchesWildcard and sorts
 * folders and files apart before joining them. Only a folder that cannot be opened is reported as
 * a failure; an entry whose size or time cannot be read is still listed, with 0 in its place.
 */
#include "platform/tui/folder_listing.h"

#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/file_failure.h"
#include "platform/tui/hot_text.h"

#ifdef __EMSCRIPTEN__
#include <sys/stat.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstring>

namespace platform::tui {

namespace {

namespace fs = std::filesystem;
using namespace platform::literals;

constexpr char replacement = unshownLetter;

// Works byte by byte with CP866 letters, so UTF-8 text has to be converted first.
std::string folded(std::string_view text) {
    std::string result(text);
    for (char& character : result) character = upperCase(character);
    return result;
}

bool matchFrom(std::string_view name, std::string_view wildcard) {
    if (wildcard.empty()) return name.empty();
    if (wildcard.front() == '*') {
        // '*' tries every length, from nothing to the whole rest: for "*.D?T" and "A.DAT",
        // skipping 0 fails on 'A', skipping 1 leaves ".DAT", which matches.
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (matchFrom(name.substr(skip), wildcard.substr(1))) return true;
        return false;
    }
    if (name.empty()) return false;
    if (wildcard.front() != '?' && wildcard.front() != name.front()) return false;
    return matchFrom(name.substr(1), wildcard.substr(1));
}

std::time_t modifiedTime(const fs::directory_entry& entry) {
#ifdef __EMSCRIPTEN__
    // The browser build's library has no file_clock::to_sys; the system's own time is the same.
    struct stat status {};
    if (::stat(entry.path().c_str(), &status) != 0) return 0;
    return status.st_mtime;
#else
    std::error_code error;
    const auto written = entry.last_write_time(error);
    if (error) return 0;
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::system_clock::to_time_t(system);
#endif
}

bool byName(const FolderEntry& a, const FolderEntry& b) {
    // ".." is never less than itself, which std::sort requires of its comparison.
    if (a.shown == "..") return b.shown != "..";
    if (b.shown == "..") return false;
    return folded(a.shown) < folded(b.shown);
}

}  // namespace

bool matchesWildcard(std::string_view name, std::string_view wildcard) {
    // Takes names without a dot too, such as "README", which matchFrom would refuse for this
    // wildcard.
    if (wildcard == "*.*") return true;
    return matchFrom(folded(name), folded(wildcard));
}

std::string pathText(const fs::path& path) { return utf8ToCp866(path.string(), replacement); }

Result<std::vector<FolderEntry>> listFolder(const fs::path& folder, std::string_view wildcard) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return Outcome::failure("Не удается прочитать папку "_cp866 + pathText(folder) + ": " +
                                    folderReason(error.value()),
                                pathText(folder), error.value());
    }
    std::vector<FolderEntry> folders, files;
    // The root has no relative part and so gets no "..".
    if (folder.has_relative_path()) {
        std::error_code parentError;
        const fs::directory_entry parent(folder.parent_path(), parentError);
        folders.push_back(FolderEntry{"..", folder.parent_path(), true, 0, modifiedTime(parent)});
    }
    // A read that fails half way ends the listing with what was read rather than throwing.
    for (fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        std::error_code kindError;
        // Follows links, so a link to a folder is listed as a folder; an entry whose kind cannot
        // be found out is treated as a file.
        const bool isFolder = entry.is_directory(kindError);
        const std::string shown = utf8ToCp866(entry.path().filename().string(), replacement);
        if (isFolder) {
            folders.push_back(FolderEntry{shown, entry.path(), true, 0, modifiedTime(entry)});
            continue;
        }
        // Matching the CP866 name makes '?' stand for one Russian letter, which takes two bytes in
        // UTF-8.
        if (!matchesWildcard(shown, wildcard)) continue;
        std::error_code sizeError;
        const std::uintmax_t size = entry.file_size(sizeError);
        files.push_back(
            FolderEntry{shown, entry.path(), false, sizeError ? 0 : size, modifiedTime(entry)});
    }
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

std::string describeEntry(const FolderEntry& entry) {
    std::tm local{};
    localtime_r(&entry.modified, &local);
    // Ample for the format: "23.12.2026 15:04" takes 16 characters and the closing null.
    char when[32];
    std::strftime(when, sizeof when, "%d.%m.%Y %H:%M", &local);
    const std::string size = entry.folder ? std::string("<DIR>") : std::to_string(entry.size);
    return entry.shown + "  " + size + "  " + when;
}

}  // namespace platform::tui
