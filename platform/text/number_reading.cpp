#include "platform/text/number_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }

// What a number text may hold besides digits and a point.
struct NumberForm {
    bool leadingBlanks;
    bool plusSign;
    bool exponent;
    bool comma = false;  // a comma stands for the point
};
constexpr NumberForm fullForm{true, true, true};
constexpr NumberForm fieldForm{false, false, false};

constexpr NumberForm withMark(NumberForm form, DecimalMark mark) {
    form.comma = mark == DecimalMark::PointOrComma;
    return form;
}

bool isPoint(char c, NumberForm form) { return c == '.' || (form.comma && c == ','); }

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// Where the pieces of a number lie in the text.
struct NumberShape {
    std::size_t start = 0;        // the sign or first digit
    std::size_t mantissaEnd = 0;  // the exponent letter, or end
    std::size_t end = 0;          // one past the last character that fits
    bool complete = false;        // the number may stop at end
};

NumberShape shapeOf(std::string_view text, NumberForm form) {
    NumberShape shape;
    std::size_t i = 0;
    while (form.leadingBlanks && i < text.size() && isBlank(text[i])) ++i;
    shape.start = i;
    if (i < text.size() && (text[i] == '-' || (form.plusSign && text[i] == '+'))) ++i;
    const std::size_t integerEnd = skipDigits(text, i);
    bool hasDigits = integerEnd > i;
    i = integerEnd;
    if (i < text.size() && isPoint(text[i], form)) {
        const std::size_t fractionEnd = skipDigits(text, i + 1);
        hasDigits = hasDigits || fractionEnd > i + 1;
        i = fractionEnd;
    }
    shape.mantissaEnd = shape.end = i;
    shape.complete = hasDigits;
    if (!form.exponent || !hasDigits || i >= text.size() || (text[i] != 'e' && text[i] != 'E'))
        return shape;
    ++i;
    if (i < text.size() && isSign(text[i])) ++i;
    const std::size_t exponentEnd = skipDigits(text, i);
    shape.complete = exponentEnd > i;
    shape.end = exponentEnd;
    return shape;
}

// Far beyond the decimal range of long double either way, and far from the limits of long, so
// that adding the mantissa's own power cannot overflow.
constexpr long exponentLimit = 1'000'000;

// The exponent after the letter, held within exponentLimit.
long exponentOf(std::string_view exponentText) {
    if (exponentText.empty()) return 0;
    const bool negative = exponentText[0] == '-';
    if (isSign(exponentText[0])) exponentText.remove_prefix(1);
    long magnitude = 0;
    for (char digit : exponentText) {
        magnitude = std::min(magnitude * 10 + (digit - '0'), exponentLimit);
    }
    return negative ? -magnitude : magnitude;
}

// Decimal power of the first significant digit of a mantissa ("0.0012" gives -3).
long leadingPower(std::string_view mantissa) {
    const std::size_t point = std::min(mantissa.find_first_of(".,"), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    return first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
}

// Out of range either way: too large (true) or too small.
bool tooLarge(std::string_view mantissa, std::string_view exponentText) {
    return leadingPower(mantissa) + exponentOf(exponentText) > 0;
}

NumberReading readInForm(std::string_view text, NumberForm form) {
    const NumberShape shape = shapeOf(text, form);
    if (!shape.complete || shape.end < text.size())
        return {false, 0, static_cast<int>(shape.end) + 1};
    std::size_t from = shape.start;
    if (text[from] == '+') ++from;  // from_chars takes no plus sign
    // from_chars knows only the point.
    std::string number(text.substr(from, shape.end - from));
    std::replace(number.begin(), number.end(), ',', '.');
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        const std::string_view mantissa = text.substr(from, shape.mantissaEnd - from);
        const std::string_view exponentText =
            shape.mantissaEnd < shape.end ? text.substr(shape.mantissaEnd + 1) : std::string_view{};
        if (tooLarge(mantissa, exponentText)) return {false, 0, static_cast<int>(shape.start) + 1};
        value = text[from] == '-' ? -0.0L : 0.0L;
    }
    return {true, value, 0};
}

}  // namespace

NumberReading readNumber(std::string_view text, DecimalMark mark) {
    return readInForm(text, withMark(fullForm, mark));
}

NumberReading readFieldNumber(std::string_view text, DecimalMark mark) {
    return readInForm(text, withMark(fieldForm, mark));
}

std::optional<double> readNumberLine(std::string_view line) {
    const std::size_t end = line.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    const NumberReading reading = readNumber(line.substr(0, end + 1), DecimalMark::PointOrComma);
    if (!reading.ok) return std::nullopt;
    const auto value = static_cast<double>(reading.value);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace platform
