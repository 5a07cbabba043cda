#include "invlaplace/calc/compensated_horner.h"

#include <array>
#include <cmath>
#include <limits>

#include "invlaplace/calc/complex_magnitude.h"
#include "invlaplace/calc/rational_function.h"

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

// A factor with its halves, split once for all the products it takes part in.
struct SplitFactor {
    long double value;
    Exact halves;
};

SplitFactor splitFactor(long double a) { return {a, split(a)}; }

Exact twoProduct(const SplitFactor& a, const SplitFactor& b) {
    const long double p = a.value * b.value;
    const Exact& x = a.halves;
    const Exact& y = b.halves;
    return {
        p, x.error * y.error - (((p - x.value * y.value) - x.error * y.value) - x.value * y.error)};
}

// The plain product, without the library's recovery of infinities (none arise here).
Complex times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

struct ExactComplex {
    Complex value, error;
};

struct SplitComplex {
    SplitFactor re, im;
};

SplitComplex splitComplex(Complex z) { return {splitFactor(z.real()), splitFactor(z.imag())}; }

// (a·c − b·d) + i(a·d + b·c) with the error of each product and of each sum.
ExactComplex twoProduct(const SplitComplex& x, const SplitComplex& y) {
    const Exact ac = twoProduct(x.re, y.re), bd = twoProduct(x.im, y.im);
    const Exact ad = twoProduct(x.re, y.im), bc = twoProduct(x.im, y.re);
    const Exact re = twoSum(ac.value, -bd.value), im = twoSum(ad.value, bc.value);
    return {{re.value, im.value}, {ac.error - bd.error + re.error, ad.error + bc.error + im.error}};
}

}  // namespace

PolynomialValue compensatedHorner(std::span<const long double> c, int d, Complex s) {
    // The rounding errors of the steps are summed by Horner's rule in a pass of their own, and
    // the bound's terms in a third: together in one loop, the values outnumber the processor's
    // eight floating-point registers and every step waits on values put aside in memory.
    std::array<Complex, maxDegree + 1> errors{};
    Complex value = c[0];
    const SplitComplex point = splitComplex(s);
    for (int k = 1; k <= d; ++k) {
        const ExactComplex product = twoProduct(splitComplex(value), point);
        const Exact sum = twoSum(product.value.real(), c[k]);
        value = {sum.value, product.value.imag()};
        errors[k] = product.error + sum.error;
    }
    Complex correction = 0;
    for (int k = 1; k <= d; ++k) correction = times(correction, s) + errors[k];
    const long double distance = magnitude(s);
    long double terms = std::fabs(c[0]);
    for (int k = 1; k <= d; ++k) terms = terms * distance + std::fabs(c[k]);
    const Complex result = value + correction;
    const long double size = magnitude(result);
    if (size == 0) return {result, std::numeric_limits<long double>::max()};
    // |error| <= ε·|p(s)| + γ(4d)²·Σ|c_k|·|s|^k, γ(k) = kε/(1 − kε).
    const long double gamma = 4 * (d + 1) * roundingUnit / (1 - 4 * (d + 1) * roundingUnit);
    return {result, 2 * roundingUnit + gamma * gamma * terms / size};
}

}  // namespace invlaplace
