/*
 * Builds a test name in a single pass over the description, starting from the index. A sign or a
 * new word brings its own '_', and a run of other characters only sets a flag, so "a  b" with
 * index 3 gives "3_a_b".
 */
#include "platform/testing/case_name.h"

namespace platform::testing {

namespace {

// The signs of numbers, spelt out so that "-.5" and ".5" get names of their own.
std::string_view signWord(char c) {
    switch (c) {
        case '-': return "minus";
        case '+': return "plus";
        case '.': return "point";
        default: return {};
    }
}

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string caseName(std::size_t index, std::string_view description) {
    constexpr std::size_t longest = 40;
    std::string name = std::to_string(index);
    // True from the start, so the first word is set off from the index.
    bool gap = true;
    bool anyWord = false;
    for (char c : description) {
        // The limit is tested before a character is added, so a sign word may run past it: 39
        // characters and a '-' end as 45.
        if (name.size() >= longest) break;
        const std::string_view sign = signWord(c);
        if (!sign.empty()) {
            name += '_';
            name += sign;
            gap = true;
            anyWord = true;
        } else if (!isWordCharacter(c)) {
            gap = true;
        } else {
            if (gap) name += '_';
            name += c;
            gap = false;
            anyWord = true;
        }
    }
    if (!anyWord) name += description.empty() ? "_empty" : "_blank";
    return name;
}

}  // namespace platform::testing
