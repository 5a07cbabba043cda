#pragma once
// The problem: a rational function W(s) by its coefficients.

#include <array>
#include <cstdint>

namespace invlaplace {

// Largest denominator degree the program takes.
inline constexpr int maxDegree = 20;

// W(s) = (a0·s^m + … + am) / (b0·s^n + … + bn): coefficients from the highest power down.
// Entries above m (numerator) and above n (denominator) are not read.
struct RationalFunction {
    std::int16_t m = 0;  // 0 <= m < n
    std::int16_t n = 1;  // 1 <= n <= 20
    std::array<long double, maxDegree + 1> a{};
    std::array<long double, maxDegree + 1> b{};
};

}  // namespace invlaplace
