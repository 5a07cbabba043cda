#pragma once
// Exact rational numbers for the weight computation. Every operation checks for overflow: the
// weights must be exact, so a result that does not fit stops the tool rather than being rounded.

#include <cstdint>

namespace smoothing_weights {

using Integer = __int128;

class Fraction {
public:
    Fraction(Integer numerator = 0, Integer denominator = 1);

    Integer numerator() const { return numerator_; }
    Integer denominator() const { return denominator_; }

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, const Fraction& b);
    friend bool operator==(const Fraction& a, const Fraction& b) = default;

private:
    Integer numerator_;
    Integer denominator_;
};

Integer greatestCommonDivisor(Integer a, Integer b);
Integer leastCommonMultiple(Integer a, Integer b);
// a·b, stopping the tool when it does not fit.
Integer checkedProduct(Integer a, Integer b);

}  // namespace smoothing_weights
