#pragma once
// File names as the dialogs hold them: CP866 texts, taken whole (a name cut short would name
// another file).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/cp866.h"

namespace firno {

// A data or graph file of at most 100 ordinates takes a few kilobytes; one far larger is refused
// before it is read.
inline constexpr std::uintmax_t seriesFileLimit = std::uintmax_t{256} << 10;

// A CP866 file name as the dialogs hold it, as a path of this system.
inline std::filesystem::path pathOf(std::string_view cp866Name) {
    return std::filesystem::path(platform::cp866ToUtf8(cp866Name));
}

// Whether two names stand for one file (the same folder reached another way, a link).
inline bool sameFile(std::string_view a, std::string_view b) {
    std::error_code error;
    const std::filesystem::path first = std::filesystem::weakly_canonical(pathOf(a), error);
    if (error) return a == b;
    const std::filesystem::path second = std::filesystem::weakly_canonical(pathOf(b), error);
    if (error) return a == b;
    return first == second;
}

}  // namespace firno
