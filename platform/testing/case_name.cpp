#include "platform/testing/case_name.h"

namespace platform::testing {

std::string caseName(std::size_t index, std::string_view description) {
    constexpr std::size_t longest = 40;
    std::string name = std::to_string(index);
    bool gap = true;
    for (char c : description) {
        const bool wordCharacter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!wordCharacter) {
            gap = true;
            continue;
        }
        if (name.size() >= longest) break;
        if (gap) name += '_';
        name += c;
        gap = false;
    }
    return name;
}

}  // namespace platform::testing
