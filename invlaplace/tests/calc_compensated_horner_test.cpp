// The compensated Horner value against the polynomial evaluated in 50 digits, near the roots
// where plain Horner's rule has no correct digit; and the same value for coefficients far
// outside double's range, where the products are split in extended precision.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_complex.hpp>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "invlaplace/calc/compensated_horner.h"
#include "invlaplace/tests/calc_test_problems.h"

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;
using Precise = boost::multiprecision::cpp_bin_float_50;
using PreciseComplex = boost::multiprecision::cpp_complex_50;

Complex preciseValue(const std::vector<long double>& c, Complex s) {
    const PreciseComplex z(Precise(s.real()), Precise(s.imag()));
    PreciseComplex value(0);
    for (long double coefficient : c) value = value * z + PreciseComplex(Precise(coefficient));
    return {static_cast<long double>(value.real()), static_cast<long double>(value.imag())};
}

// (s² + k·s + 1.25k²) for k = 1..10: poles −k/2 ± ki; and (s + 1)…(s + 12).
std::vector<long double> pairsPolynomial() {
    std::vector<long double> d{1};
    for (int k = 1; k <= 10; ++k)
        d = test::multiply(d, {1, static_cast<long double>(k), 1.25L * k * k});
    return d;
}

std::vector<long double> realPolynomial() {
    std::vector<long double> d{1};
    for (int k = 1; k <= 12; ++k) d = test::multiply(d, {1, static_cast<long double>(k)});
    return d;
}

struct Point {
    std::string name;
    std::vector<long double> c;
    Complex s;
};

std::vector<Point> points() {
    std::vector<Point> result;
    for (int k = 1; k <= 10; ++k) {
        const Complex root(-0.5L * k, static_cast<long double>(k));
        for (long double offset : {1e-15L, 1e-9L, 1e-3L}) {
            result.push_back({"pairs, root " + std::to_string(k) + " offset " +
                                  std::to_string(static_cast<double>(offset)),
                              pairsPolynomial(), root * (1.0L + Complex(offset, offset))});
        }
    }
    for (int k = 1; k <= 12; ++k) {
        result.push_back({"reals, root " + std::to_string(k), realPolynomial(),
                          Complex(-k * (1 + 1e-14L), 1e-15L * k)});
    }
    return result;
}

TEST(CompensatedHorner, IsWithinItsBoundNearTheRoots) {
    for (const Point& p : points()) {
        const PolynomialValue found = compensatedHorner(p.c, static_cast<int>(p.c.size()) - 1, p.s);
        const Complex exact = preciseValue(p.c, p.s);
        const long double error = std::abs(found.value - exact) / std::abs(exact);
        EXPECT_LE(error, found.relativeError) << p.name;
        // Twice the precision: near a root plain Horner's rule has few or no right digits.
        EXPECT_LT(error, 1e-12L) << p.name;
    }
}

// Scaled by 2^±3000, beyond double's range, the values are those of the unscaled
// coefficients, to the bit, scaled: the extended-precision form does the same operations.
TEST(CompensatedHorner, GivesTheSameValueForCoefficientsBeyondDoublesRange) {
    for (const Point& p : points()) {
        for (int exponent : {3000, -3000}) {
            std::vector<long double> scaled = p.c;
            for (long double& c : scaled) c = std::ldexp(c, exponent);
            const int d = static_cast<int>(p.c.size()) - 1;
            const Complex plain = compensatedHorner(p.c, d, p.s).value;
            const Complex value = compensatedHorner(scaled, d, p.s).value;
            EXPECT_EQ(value.real(), std::ldexp(plain.real(), exponent)) << p.name;
            EXPECT_EQ(value.imag(), std::ldexp(plain.imag(), exponent)) << p.name;
        }
    }
}

}  // namespace
}  // namespace invlaplace
