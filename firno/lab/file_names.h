#pragma once
// File names in the lab. A name stays the system's bytes from the file dialog or the command line
// to the system call, taken whole (a name cut short would name another file), so that any folder
// and any letter works; only what the screen shows or a CP866 file quotes is converted.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace firno {

// A data or graph file of at most 100 ordinates takes a few kilobytes; one far larger is refused
// before it is read.
inline constexpr std::uintmax_t seriesFileLimit = std::uintmax_t{256} << 10;

// A name as a path of this system.
inline std::filesystem::path pathOf(std::string_view name) {
    return std::filesystem::path(std::string(name));
}

// Whether two names stand for one file (one named from the current folder, the other in full;
// the same folder reached another way; a link). Made absolute first: a relative name of a file
// not yet there stays relative through weakly_canonical.
inline bool sameFile(std::string_view a, std::string_view b) {
    std::error_code error;
    const auto whole = [&](std::string_view name) {
        return std::filesystem::weakly_canonical(std::filesystem::absolute(pathOf(name), error),
                                                 error);
    };
    const std::filesystem::path first = whole(a);
    if (error) return a == b;
    const std::filesystem::path second = whole(b);
    if (error) return a == b;
    return first == second;
}

// A name as a CP866 file quotes it (the protocol): a character CP866 lacks as '?', and a control
// character escaped (\r, \n, \t, \xNN), so that a name can neither break a line nor forge one.
std::string quotedName(std::string_view name);

// A name as the screen shows it: the same, with ■ for a character CP866 lacks.
std::string shownName(std::string_view name);

// A name typed on the keyboard (CP866) as the system's bytes: the letters typed.
std::string typedName(std::string_view cp866);

// The program's folder as the start of a default name, ending in "/".
std::string programFolderName();

}  // namespace firno
