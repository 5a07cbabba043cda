/*
 * Turns the cells of an input field into a value, an error position and the text to keep.
 * readField shifts leading spaces to the end, has readNumberText parse the result, and calls
 * normaliseNumberText only for a valid, non-empty number, since that function checks nothing
 * itself.
 */
#include "invlaplace/calc/number_text.h"

#include <algorithm>

#include "platform/text/number_reading.h"

namespace invlaplace {
namespace {

constexpr int movableLeadingSpaces = 5;

std::string_view withoutTrailingSpaces(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace

NumberText readNumberText(std::string_view text) {
    const std::string_view number = withoutTrailingSpaces(text);
    NumberText reading;
    reading.length = static_cast<int>(number.size());
    // A blank field ends here as 0 without an error; only its length of 0 tells it from a typed
    // zero.
    if (number.empty()) return reading;
    const platform::NumberReading read = platform::readFieldNumber(number);
    reading.value = read.value;
    reading.errorPosition = read.errorPosition;
    return reading;
}

// Works on the digits, not on the value: a value written back rounds, and a rounded text would
// compute with, and show, another number than the one typed.
std::string normaliseNumberText(std::string_view number, std::size_t width) {
    const std::string_view sign = number.starts_with('-') ? "-" : "";
    const std::string_view digits = number.substr(sign.size());
    const std::size_t point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);
    // Without a nonzero digit the search gives npos, which min cuts to the size, so "000" leaves
    // whole empty.
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    // npos + 1 is 0: a fraction of zeros only goes.
    fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    std::string text(sign);
    if (fraction.empty()) return text + (whole.empty() ? "0" : std::string(whole));
    const std::string withZero =
        text + (whole.empty() ? "0" : std::string(whole)) + "." + std::string(fraction);
    // In six cells ".00031" stays as typed, because "0.00031" needs seven.
    if (!whole.empty() || withZero.size() <= width) return withZero;
    return text + "." + std::string(fraction);
}

FieldReading readField(std::string_view cells) {
    FieldReading field;
    field.cellCount = static_cast<int>(cells.size());
    const std::size_t leading = std::min(cells.find_first_not_of(' '), cells.size());
    // Leading spaces beyond the fifth stay in front of the number and are parsed with it.
    field.movedSpaces = static_cast<int>(std::min<std::size_t>(leading, movableLeadingSpaces));
    std::string text(cells.substr(field.movedSpaces));
    text.append(field.movedSpaces, ' ');
    field.number = readNumberText(text);
    if (field.valid() && field.number.length > 0) {
        field.storedText =
            normaliseNumberText(text.substr(0, field.number.length), field.cellCount);
        // Pads "2.5" with five spaces; max keeps resize from cutting a text longer than eight
        // characters.
        field.storedText.resize(std::max<std::size_t>(field.storedText.size(), fieldTextWidth),
                                ' ');
    } else {
        field.storedText = std::string(cells);
    }
    return field;
}

}  // namespace invlaplace
