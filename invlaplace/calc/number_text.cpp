#include "invlaplace/calc/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/text/number_format.h"

namespace invlaplace {
namespace {

constexpr int kMovableLeadingSpaces = 5;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Skips digits from position i; returns the position after them.
std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

std::string_view withoutTrailingSpaces(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

void dropTrailing(std::string& text, char c) {
    while (!text.empty() && text.back() == c) text.pop_back();
}

}  // namespace

NumberText readNumberText(std::string_view text) {
    const std::string_view number = withoutTrailingSpaces(text);
    NumberText reading;
    reading.length = static_cast<int>(number.size());
    if (number.empty()) return reading;

    std::size_t i = number[0] == '-' ? 1 : 0;
    const std::size_t integerEnd = skipDigits(number, i);
    bool hasDigits = integerEnd > i;
    i = integerEnd;
    if (i < number.size() && number[i] == '.') {
        const std::size_t fractionEnd = skipDigits(number, i + 1);
        hasDigits = hasDigits || fractionEnd > i + 1;
        i = fractionEnd;
    }
    if (i < number.size()) {
        reading.errorPosition = static_cast<int>(i) + 1;
    } else if (!hasDigits) {
        reading.errorPosition = reading.length + 1;  // a digit was still to come
    } else {
        std::from_chars(number.data(), number.data() + number.size(), reading.value);
    }
    return reading;
}

std::string normaliseNumberText(long double value) {
    std::string text = platform::formatFixed(value, kFieldTextWidth, 4).substr(0, kFieldTextWidth);
    text.erase(0, text.find_first_not_of(' '));
    // Only decimals are redundant: the zeros of a cut integer part are digits.
    if (text.find('.') != std::string::npos) {
        dropTrailing(text, '0');
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

FieldReading readField(std::string_view cells) {
    FieldReading field;
    const std::size_t leading = std::min(cells.find_first_not_of(' '), cells.size());
    field.movedSpaces = static_cast<int>(std::min<std::size_t>(leading, kMovableLeadingSpaces));
    std::string text(cells.substr(field.movedSpaces));
    text.append(field.movedSpaces, ' ');
    field.number = readNumberText(text);
    if (field.valid() && field.number.length > 0) {
        field.storedText = normaliseNumberText(field.number.value);
        field.storedText.resize(std::max<std::size_t>(field.storedText.size(), kFieldTextWidth),
                                ' ');
    } else {
        field.storedText = std::string(cells);
    }
    return field;
}

}  // namespace invlaplace
