/*
 * Writes numbers as fixed-point or exponent text from decimal digits instead of the binary value.
 * A finite value is first reduced to 15 significant digits, then rounded again to what the form
 * shows, and the characters are picked by decimal power. Infinities and NaN leave before that,
 * since they have no digits, and are padded to the same width.
 */
#include "platform/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/text/decimal_digits.h"

namespace platform {
namespace {

// A double carries 15 significant decimal digits; beyond them lies binary noise that must not
// decide a halfway case (2.675 is stored as 2.67499999…).
constexpr int significantDigits = 15;

std::string padLeft(std::string text, int width) {
    // The size is compared as int, so a zero or negative width simply adds nothing.
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string nonFiniteText(long double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The digit of `number` worth 10^(power), '0' where it has none.
char digitAt(const DecimalDigits& number, int power) {
    // The digits start at power exponent - 1: for 26.8 (digits "268", exponent 2) power 1 is index
    // 0 and power -1 is index 2.
    const int index = number.exponent - 1 - power;
    if (index < 0 || index >= static_cast<int>(number.digits.size())) return '0';
    return number.digits[index];
}

std::string fixedDigits(const DecimalDigits& number, int decimals) {
    std::string text;
    if (!number.digits.empty() && number.negative) text += '-';
    // Starting at power 0 or higher puts a "0" before the point for values below 1.
    for (int power = std::max(number.exponent - 1, 0); power >= 0; --power)
        text += digitAt(number, power);
    if (decimals > 0) {
        text += '.';
        for (int power = -1; power >= -decimals; --power) text += digitAt(number, power);
    }
    return text;
}

// sign position, d.ddd…, "E", exponent sign, exponent digits.
std::string exponentForm(long double value, int mantissaDigits, int exponentDigits) {
    if (!std::isfinite(value))
        return padLeft(nonFiniteText(value), mantissaDigits + 4 + exponentDigits);
    DecimalDigits number = decimalDigits(value, significantDigits);
    roundDigits(number, mantissaDigits);
    // Taken after rounding, which may carry: 99.99999999999 to 11 digits becomes digit "1" with
    // exponent 3, written as 1.0000000000E+02. Zero has no digits and would otherwise show E-01.
    const int exponent = number.digits.empty() ? 0 : number.exponent - 1;
    std::string text(1, !number.digits.empty() && number.negative ? '-' : ' ');
    text += digitAt(number, exponent);
    text += '.';
    for (int i = 1; i < mantissaDigits; ++i) text += digitAt(number, exponent - i);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const std::string magnitude = std::to_string(std::abs(exponent));
    // Without the lower bound of 0, an exponent longer than its field would give a negative count,
    // converted to a huge size.
    text += std::string(std::max(exponentDigits - static_cast<int>(magnitude.size()), 0), '0');
    text += magnitude;
    return text;
}

}  // namespace

std::string formatFixed(long double value, int width, int decimals) {
    if (!std::isfinite(value)) return padLeft(nonFiniteText(value), width);
    decimals = std::max(decimals, 0);
    DecimalDigits number = decimalDigits(value, significantDigits);
    // Digits to keep, counted from the first significant one: 2.675 to 2 decimals has exponent 1,
    // keeps 3 of "2675" and gives 2.68. For 0.006 the exponent is -2, so keep is 0 and the
    // round-up still yields 0.01.
    roundDigits(number, number.exponent + decimals);
    return padLeft(fixedDigits(number, decimals), width);
}

std::string formatShortExponent(long double value) { return exponentForm(value, 11, 2); }

std::string formatLongExponent(long double value) { return exponentForm(value, 15, 4); }

}  // namespace platform
