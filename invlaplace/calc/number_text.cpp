/*
 * Turns the cells of an input field into a number and the text the field keeps. Leading spaces
 * move behind the digits, the text is read without its trailing spaces, and a valid number is
 * rewritten in normalised form. Bad or blank input keeps its cells as typed.
 */
#include "invlaplace/calc/number_text.h"

#include <algorithm>

#include "platform/text/number_format.h"
#include "platform/text/number_reading.h"
#include "platform/text/tidy_number.h"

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
    if (number.empty()) return reading;
    const platform::NumberReading read = platform::readFieldNumber(number);
    reading.value = read.value;
    reading.errorPosition = read.errorPosition;
    return reading;
}

std::string normaliseNumberText(long double value) {
    // A value wider than the field is cut; it has no blanks in front then.
    std::string text = platform::formatFixed(value, fieldTextWidth, 4).substr(0, fieldTextWidth);
    platform::tidyNumber(text);
    return text;
}

FieldReading readField(std::string_view cells) {
    FieldReading field;
    field.cellCount = static_cast<int>(cells.size());
    const std::size_t leading = std::min(cells.find_first_not_of(' '), cells.size());
    // At most five spaces move: with six in front, one still precedes the digits when the text is
    // read. A blank field gives npos, which the min above cuts to the cell count, so substr stays
    // in range.
    field.movedSpaces = static_cast<int>(std::min<std::size_t>(leading, movableLeadingSpaces));
    std::string text(cells.substr(field.movedSpaces));
    text.append(field.movedSpaces, ' ');
    field.number = readNumberText(text);
    // An empty text counts as a valid 0, so the length test is what keeps a blank field from being
    // stored as "0".
    if (field.valid() && field.number.length > 0) {
        field.storedText = normaliseNumberText(field.number.value);
        field.storedText.resize(std::max<std::size_t>(field.storedText.size(), fieldTextWidth),
                                ' ');
    } else {
        field.storedText = std::string(cells);
    }
    return field;
}

}  // namespace invlaplace
