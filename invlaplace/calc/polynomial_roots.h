#pragma once
// The roots of the denominator, found by the program's root finder.

#include <array>
#include <span>

#include "invlaplace/calc/floating_point_fault.h"

namespace invlaplace {

// Largest degree the root finder's work arrays hold.
inline constexpr int maxRootFinderDegree = 100;

// Root k (1-based, in the order the finder stores them: from index n down) is element k − 1.
struct PolynomialRoots {
    std::array<long double, maxRootFinderDegree> re{};
    std::array<long double, maxRootFinderDegree> im{};
    FloatingPointFault fault = FloatingPointFault::None;  // the search stopped on this fault
};

// All n roots of poly[0]·x^n + … + poly[n], poly[0] != 0, by Bairstow's iteration for quadratic
// factors combined with Newton's for a real root, on the scaled and possibly reversed
// polynomial; a failed attempt retries in the other orientation, every second one with one
// digit less of accuracy. maxIterations bounds one attempt; digits is the accuracy asked for.
PolynomialRoots findPolynomialRoots(int n, int maxIterations, int digits,
                                    std::span<const long double> poly);

}  // namespace invlaplace
