#include "invlaplace/calc/compensated_horner.h"

#include <cmath>
#include <limits>

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;

constexpr long double roundingUnit = std::numeric_limits<long double>::epsilon() / 2;
// Splits a 64-bit significand into two halves of 32 bits.
constexpr long double splitter = 4294967297.0L;  // 2^32 + 1

struct Exact {
    long double value, error;  // value + error is the exact result
};

Exact twoSum(long double a, long double b) {
    const long double s = a + b;
    const long double z = s - a;
    return {s, (a - (s - z)) + (b - z)};
}

Exact split(long double a) {
    const long double c = splitter * a;
    const long double high = c - (c - a);
    return {high, a - high};
}

Exact twoProduct(long double a, long double b) {
    const long double p = a * b;
    const Exact x = split(a), y = split(b);
    return {
        p, x.error * y.error - (((p - x.value * y.value) - x.error * y.value) - x.value * y.error)};
}

struct ExactComplex {
    Complex value, error;
};

// (a·c − b·d) + i(a·d + b·c) with the error of each product and of each sum.
ExactComplex twoProduct(Complex x, Complex y) {
    const Exact ac = twoProduct(x.real(), y.real()), bd = twoProduct(x.imag(), y.imag());
    const Exact ad = twoProduct(x.real(), y.imag()), bc = twoProduct(x.imag(), y.real());
    const Exact re = twoSum(ac.value, -bd.value), im = twoSum(ad.value, bc.value);
    return {{re.value, im.value}, {ac.error - bd.error + re.error, ad.error + bc.error + im.error}};
}

}  // namespace

PolynomialValue compensatedHorner(std::span<const long double> c, int d, Complex s) {
    Complex value = c[0], correction = 0;
    long double terms = std::fabs(c[0]);
    const long double distance = std::abs(s);
    for (int k = 1; k <= d; ++k) {
        const ExactComplex product = twoProduct(value, s);
        const Exact sum = twoSum(product.value.real(), c[k]);
        value = {sum.value, product.value.imag()};
        correction = correction * s + (product.error + sum.error);
        terms = terms * distance + std::fabs(c[k]);
    }
    const Complex result = value + correction;
    const long double magnitude = std::abs(result);
    if (magnitude == 0) return {result, std::numeric_limits<long double>::max()};
    // |error| <= ε·|p(s)| + γ(4d)²·Σ|c_k|·|s|^k, γ(k) = kε/(1 − kε).
    const long double gamma = 4 * (d + 1) * roundingUnit / (1 - 4 * (d + 1) * roundingUnit);
    return {result, 2 * roundingUnit + gamma * gamma * terms / magnitude};
}

}  // namespace invlaplace
