#include "platform/text/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Every decimal of 18 significant digits survives a trip through long double, so these digits
// are the value as written; what lies beyond them is binary noise that must not decide a
// halfway case.
constexpr int workingDigits = 18;

void dropTrailingZeros(DecimalDigits& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.exponent = 0;
}

// Adds one unit in the last kept digit.
void incrementLastDigit(DecimalDigits& number) {
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    number.digits.insert(number.digits.begin(), '1');
    ++number.exponent;
}

}  // namespace

DecimalDigits decimalDigits(long double value, int significant) {
    DecimalDigits number;
    number.negative = std::signbit(value);
    if (value == 0) return number;
    std::array<char, 64> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                       std::chars_format::scientific, workingDigits - 1);
    // "d.ddd…e±x"
    const std::string_view scientific(text.data(), written.ptr - text.data());
    const std::size_t e = scientific.find('e');
    number.digits = std::string(1, scientific[0]) + std::string(scientific.substr(2, e - 2));
    int exponent = 0;
    const std::size_t exponentStart = e + (scientific[e + 1] == '+' ? 2 : 1);
    std::from_chars(scientific.data() + exponentStart, scientific.data() + scientific.size(),
                    exponent);
    number.exponent = exponent + 1;
    roundDigits(number, significant);
    return number;
}

void roundDigits(DecimalDigits& number, int keep) {
    if (keep < 0 || number.digits.empty()) {
        number.digits.clear();
        dropTrailingZeros(number);
        return;
    }
    if (static_cast<std::size_t>(keep) >= number.digits.size()) {
        dropTrailingZeros(number);
        return;
    }
    const bool up = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (up) incrementLastDigit(number);
    dropTrailingZeros(number);
}

}  // namespace platform
