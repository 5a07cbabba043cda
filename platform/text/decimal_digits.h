#pragma once
// The decimal digits of a value, rounded as the number forms round: a decimal exactly halfway
// goes away from zero.

#include <string>

namespace platform {

// |value| = 0.d1 d2 d3 ... × 10^exponent; no digits for zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // the first digit is not 0
    int exponent = 0;
};

// The finite `value` to `significant` digits (1..18): first as written to 18 significant
// digits, then rounded half away from zero.
DecimalDigits decimalDigits(long double value, int significant);

// Keeps the digits down to 10^(exponent - keep), rounding half away from zero; keep may be 0 or
// negative (the value then rounds to 0 or to 10^exponent). Trailing zeros are dropped.
void roundDigits(DecimalDigits& number, int keep);

}  // namespace platform
