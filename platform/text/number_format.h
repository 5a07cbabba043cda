#pragma once
// The number forms of every screen and file.
//
// Rounding is to the nearest; a value whose decimal form (to 15 significant digits, the
// precision a double carries) lies exactly halfway rounds away from zero, as the old runtime
// wrote it: 0.125 gives 0.13, 2.675 gives 2.68, -2.5 gives -3. A value that rounds to zero is
// written without a sign. Infinities and NaN are written as "INF", "-INF" and "NAN".

#include <string>

namespace platform {

// `value` rounded to `decimals` (0 = no point), right-aligned and padded with blanks on the
// left to `width`; never cut, a wider value is written in full.
std::string formatFixed(long double value, int width, int decimals);

// 17 characters: sign position (blank when not negative), one digit, point, 10 digits, "E",
// exponent sign, 2 exponent digits: " 1.2345678900E+01". An exponent beyond 99 takes a third
// digit rather than being cut.
std::string formatShortExponent(long double value);

// 23 characters: sign position, one digit, point, 14 digits, "E", exponent sign, 4 exponent
// digits: "-1.23456789012346E-0005".
std::string formatLongExponent(long double value);

}  // namespace platform
