#pragma once
// Names chosen in the file-open dialogs (and the protocol's name) are held to 79 characters, the
// length the program keeps of a name. The batch command takes names as given.

#include <cstddef>
#include <string>
#include <string_view>

namespace firno {

inline constexpr std::size_t kShortNameLength = 79;

inline std::string shortName(std::string_view chosen) {
    return std::string(chosen.substr(0, kShortNameLength));
}

}  // namespace firno
