#pragma once
// A field's text read as a number, and a number written back as the field keeps it.

#include <algorithm>
#include <string>
#include <string_view>

namespace invlaplace {

// A field text read as a number.
struct NumberText {
    long double value = 0;
    int errorPosition = 0;  // 0 when the text is a number, else the 1-based first bad character
    int length = 0;         // of the text without its trailing spaces
};

// Reads "-ddd.ddd" (a leading minus, digits, a decimal point with digits; ".5" and "5." are
// numbers, "-" and "." are not). Trailing spaces are dropped first; an empty text reads as 0.
NumberText readNumberText(std::string_view text);

// A number as readNumberText takes it, written without redundant zeros, digit for digit as typed:
// "2.50" -> "2.5", "007" -> "7", ".5" -> "0.5", ".00031" -> ".00031". The "0" in front of the
// point is written only where the text still fits in `width` cells, so that the field shows
// every digit it computes with. This is the form in which typed numbers are kept.
std::string normaliseNumberText(std::string_view number, std::size_t width);

// Width of a stored field text (normalised texts are padded with spaces to it).
inline constexpr int fieldTextWidth = 8;

// One field of an input screen read as the editor reads it when the student finishes.
struct FieldReading {
    NumberText number;
    int movedSpaces = 0;     // leading spaces moved behind the text before reading
    int cellCount = 0;       // of the field
    std::string storedText;  // what the field keeps: its normalised number, or the cells if empty

    bool valid() const { return number.errorPosition == 0; }
    // Offsets from the field's first cell: the offending character, and the blinking marker.
    // A number that ends too early (" .") is wrong at the end of its text, which with the moved
    // spaces can lie past the field: the cursor then stays on the field's last cell, where the
    // next key types into the field.
    int errorCellOffset() const {
        return std::min(number.errorPosition + movedSpaces - 1, cellCount - 1);
    }
    int markerCellOffset() const { return number.length + movedSpaces; }
};

// cells: the characters of the field's cells, an empty cell given as a space.
FieldReading readField(std::string_view cells);

}  // namespace invlaplace
