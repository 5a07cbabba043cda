#pragma once
// The whole number a word spells: decimal digits with a leading "-" (and "+" where the format
// allows it), nothing else before or after, within range; the one reader of counts, seeds,
// settings and range-checked input fields.

#include <optional>
#include <string_view>

namespace platform {

enum class PlusSign { Refused, Allowed };

std::optional<long long> readWholeNumber(std::string_view word, PlusSign plus = PlusSign::Refused);

}  // namespace platform
