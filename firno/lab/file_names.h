#pragma once
// Names chosen in the file-open dialogs (and the protocol's name) are held to 79 characters, the
// length the program keeps of a name. The batch command takes names as given.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/cp866.h"

namespace firno {

inline constexpr std::size_t shortNameLength = 79;

// A data or graph file of at most 100 ordinates takes a few kilobytes; one far larger is refused
// before it is read.
inline constexpr std::uintmax_t seriesFileLimit = std::uintmax_t{256} << 10;

inline std::string shortName(std::string_view chosen) {
    return std::string(chosen.substr(0, shortNameLength));
}

// A CP866 file name as the dialogs hold it, as a path of this system.
inline std::filesystem::path pathOf(std::string_view cp866Name) {
    return std::filesystem::path(platform::cp866ToUtf8(cp866Name));
}

}  // namespace firno
