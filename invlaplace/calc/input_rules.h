#pragma once
// What the degree and coefficient fields must hold for the problem to be taken.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "invlaplace/calc/coefficient_texts.h"
#include "invlaplace/calc/rational_function.h"

namespace invlaplace {

struct Degrees {
    std::int16_t m = 0;
    std::int16_t n = 1;
};

// Smallest |a0| and |b0| the program accepts.
inline constexpr long double leadingCoefficientMinimum = 0.00001L;

bool degreesAdmissible(long double m, long double n);                // 1 <= n <= 20, 0 <= m < n
bool leadingCoefficientsAdmissible(long double a0, long double b0);  // both |.| >= 0.00001

// The degrees of the two degree texts, each truncated toward zero, or nothing when they are
// refused. On success the texts become the accepted degree texts of `texts`.
std::optional<Degrees> acceptDegrees(std::string_view mText, std::string_view nText,
                                     CoefficientTexts& texts);

// The field texts of the coefficient screen for these degrees: the m+1 numerator fields, then
// the n+1 denominator fields, from the last accepted texts.
std::vector<std::string> coefficientFields(const CoefficientTexts& texts, Degrees degrees);

// Reads the m+1+n+1 fields of the coefficient screen. Refused (nothing) when |a0| or |b0| is
// below 0.00001 or a field is not a number; on acceptance the fields become the accepted texts
// (all other entries empty) and the problem is returned.
std::optional<RationalFunction> acceptCoefficients(std::span<const std::string> fields,
                                                   Degrees degrees, CoefficientTexts& texts);

}  // namespace invlaplace
