/*
 * Keeps each fraction in lowest terms with a positive denominator, so that the memberwise equality
 * of the class compares values. The operators build their results through the constructor, which
 * restores that form. Checked sums and products end the process when a result does not fit.
 */
#include "tools/smoothing_weights/fraction.h"

#include <cstdio>
#include <cstdlib>

namespace smoothing_weights {

namespace {

[[noreturn]] void overflow() {
    std::fprintf(stderr, "smoothing_weights: exact arithmetic overflowed\n");
    std::exit(1);
}

Integer checkedSum(Integer a, Integer b) {
    Integer sum;
    if (__builtin_add_overflow(a, b, &sum)) overflow();
    return sum;
}

Integer absolute(Integer a) { return a < 0 ? -a : a; }

}  // namespace

Integer checkedProduct(Integer a, Integer b) {
    Integer product;
    if (__builtin_mul_overflow(a, b, &product)) overflow();
    return product;
}

// Euclid's algorithm on magnitudes. When one argument is 0 the result is the other's magnitude,
// which is how the constructor turns 0/5 into 0/1.
Integer greatestCommonDivisor(Integer a, Integer b) {
    a = absolute(a);
    b = absolute(b);
    while (b != 0) {
        const Integer rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

Integer leastCommonMultiple(Integer a, Integer b) {
    // Dividing before multiplying keeps the intermediate small: 4 and 6 give 4 / 2 * 6 = 12. The
    // arguments must not both be 0, as their divisor would be 0.
    return checkedProduct(a / greatestCommonDivisor(a, b), b);
}

Fraction::Fraction(Integer numerator, Integer denominator) {
    if (denominator == 0) {
        std::fprintf(stderr, "smoothing_weights: division by zero\n");
        std::exit(1);
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Integer divisor = greatestCommonDivisor(numerator, denominator);  // at least 1
    numerator_ = numerator / divisor;
    denominator_ = denominator / divisor;
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    // The least common denominator keeps the terms smaller than the plain product would: 1/6 + 1/4
    // becomes 2/12 + 3/12 = 5/12.
    const Integer common = leastCommonMultiple(a.denominator_, b.denominator_);
    return Fraction(checkedSum(checkedProduct(a.numerator_, common / a.denominator_),
                               checkedProduct(b.numerator_, common / b.denominator_)),
                    common);
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return a + Fraction(-b.numerator_, b.denominator_);
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    // Cross-cancelling first keeps the products small; denominators are never 0, so the
    // divisors are at least 1.
    const Integer g1 = greatestCommonDivisor(a.numerator_, b.denominator_);
    // For 2/3 * 3/4, g1 is 2 and g2 is 3, leaving 1/2 without ever forming 6/12.
    const Integer g2 = greatestCommonDivisor(b.numerator_, a.denominator_);
    return Fraction(checkedProduct(a.numerator_ / g1, b.numerator_ / g2),
                    checkedProduct(a.denominator_ / g2, b.denominator_ / g1));
}

Fraction operator/(const Fraction& a, const Fraction& b) {
    // A zero b puts 0 in the denominator here, and the constructor then stops the tool.
    return a * Fraction(b.denominator(), b.numerator());
}

}  // namespace smoothing_weights
