#pragma once
// The terms of f(t) as the lines of the formula screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "invlaplace/calc/time_function.h"

namespace invlaplace {

struct TermNumber {
    std::string text;     // "" for a factor of 1, "-" for −1
    bool present = true;  // false when the number shows as zero and its factor is left out
};

// x with 4 decimals, cut to 7 characters, without redundant zeros; where 4 decimals would keep
// fewer than 4 significant digits of a non-zero x, in exponent form with 4 ("2.756E-06"), and
// where the integer part is wider than 7 characters, with 2 ("1.2E+07"). Absent only for 0.
TermNumber formatTermNumber(long double x);

// The result line of term j (0-based) of the n terms, as the formula screen shows it, with "^"
// before each raised digit: "-t exp(-0.5t)cos(3t)", "0.25t^2sin(2t)". Nothing when the term is
// zero or, at its largest, rounding noise beside the largest of the n terms (the sine term of
// s/(s²+1)); a rate or frequency that is rounding noise on its pole's magnitude is left out.
std::optional<std::string> resultLine(const TimeFunction& function, int n, int j);

// The same line in the parts it may be broken between, none of them wider than 16 cells: the
// coefficient with its power of t, "exp(…t)", "cos(…t)" or "sin(…t)".
std::optional<std::vector<std::string>> resultLineParts(const TimeFunction& function, int n, int j);

// The cells a line takes on the screen: a "^" and the digit it raises take one.
std::size_t lineCells(std::string_view line);

// The parts of a line in rows of at most `width` cells (a part wider than that alone in its
// row), broken only between parts: no number is cut.
std::vector<std::string> wrapResultLine(const std::vector<std::string>& parts, std::size_t width);

// The lines of the n terms that are shown, in term order.
std::vector<std::string> resultLines(const TimeFunction& function, int n);

}  // namespace invlaplace
