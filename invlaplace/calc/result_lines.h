#pragma once
// The terms of f(t) as the lines of the formula screen.

#include <optional>
#include <string>
#include <vector>

#include "invlaplace/calc/time_function.h"

namespace invlaplace {

struct TermNumber {
    std::string text;     // "" for a factor of 1, "-" for −1
    bool present = true;  // false when the number shows as zero and its factor is left out
};

// x with 4 decimals, cut to 7 characters, without redundant zeros.
TermNumber formatTermNumber(long double x);

// The result line of term j (0-based), as the formula screen shows it, with "^" before each
// raised digit: "-t exp(-0.5t)cos(3t)", "0.25t^2sin(2t)". Nothing when the term's coefficient
// shows as zero.
std::optional<std::string> resultLine(const TimeFunction& function, int j);

// The lines of the n terms that are shown, in term order.
std::vector<std::string> resultLines(const TimeFunction& function, int n);

}  // namespace invlaplace
