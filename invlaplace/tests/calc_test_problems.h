/*
 * Coefficient vectors are combined factor by factor in multiply and end in problemOf, which copies
 * them into a RationalFunction.
 */
#pragma once
// For tests: polynomials multiplied out and made into problems from their factors.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "invlaplace/calc/rational_function.h"

namespace invlaplace::test {

using Polynomial = std::vector<long double>;  // highest power first

// Neither factor may be empty. {1, 1} times {1, 2} gives {1, 3, 2}.
inline Polynomial multiply(const Polynomial& p, const Polynomial& q) {
    Polynomial product(p.size() + q.size() - 1, 0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = 0; j < q.size(); ++j) product[i + j] += p[i] * q[j];
    }
    return product;
}

// The degrees come from the vector sizes, so a leading zero counts too. Both vectors must be
// non-empty and fit the arrays.
inline RationalFunction problemOf(const Polynomial& numerator, const Polynomial& denominator) {
    RationalFunction problem;
    problem.m = static_cast<std::int16_t>(numerator.size() - 1);
    problem.n = static_cast<std::int16_t>(denominator.size() - 1);
    std::copy(numerator.begin(), numerator.end(), problem.a.begin());
    std::copy(denominator.begin(), denominator.end(), problem.b.begin());
    return problem;
}

}  // namespace invlaplace::test
