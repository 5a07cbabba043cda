#pragma once
// Reading number texts as the old runtime read them.

#include <optional>
#include <string_view>

namespace platform {

struct NumberReading {
    bool ok = false;
    long double value = 0;
    int errorPosition =
        0;  // 1-based index of the first character that could not be read; 0 when ok
};

// The character that separates the fraction: Russian students write a comma, the files keep
// the point.
enum class DecimalMark { Point, PointOrComma };

// Leading blanks (spaces, tabs), then an optional sign, digits with an optional point (".5" and
// "5." are numbers), an optional exponent ("1e-3", "1.2E+04"); nothing may follow, not even a
// blank. An empty text is refused at position 1, a text that ends too early at its length + 1.
// A value beyond the range of long double is refused at the number's first character; one too
// small for its normal range reads as 0, keeping its sign.
NumberReading readNumber(std::string_view text, DecimalMark mark = DecimalMark::Point);

// A number as typed into a field: an optional minus, digits with an optional point (".5" and "5."
// are numbers); no blanks, no plus sign, no exponent. Refused as readNumber refuses.
NumberReading readFieldNumber(std::string_view text, DecimalMark mark = DecimalMark::Point);

// A number on a line of a data file: as readNumber with a point or a comma, but trailing blanks
// and a CR (or LF) are allowed. None when the line holds no number or the value is beyond the range
// of double.
std::optional<double> readNumberLine(std::string_view line);

}  // namespace platform
