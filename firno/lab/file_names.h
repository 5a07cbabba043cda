#pragma once
// File names in the lab. A name stays the system's bytes from the file dialog or the command line
// to the system call, so that any folder and any letter works; only what the screen shows or a
// CP866 file quotes is converted. Names chosen in the file-open dialogs (and the protocol's name)
// are held to 79 characters, the length the program keeps of a name; the batch command takes
// names as given.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace firno {

inline constexpr std::size_t shortNameLength = 79;

// A data or graph file of at most 100 ordinates takes a few kilobytes; one far larger is refused
// before it is read.
inline constexpr std::uintmax_t seriesFileLimit = std::uintmax_t{256} << 10;

// The first 79 characters of a name (a byte that is no part of a UTF-8 character counts as one).
std::string shortName(std::string_view chosen);

// A name as a path of this system.
inline std::filesystem::path pathOf(std::string_view name) {
    return std::filesystem::path(std::string(name));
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
