#include "platform/text/whole_number.h"

#include <charconv>

namespace platform {

std::optional<long long> readWholeNumber(std::string_view word, PlusSign plus) {
    // from_chars takes no "+", and a "-" after a "+" would read as a number.
    if (plus == PlusSign::Allowed && word.size() > 1 && word.front() == '+' && word[1] != '-') {
        word.remove_prefix(1);
    }
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace platform
