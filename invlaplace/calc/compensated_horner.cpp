#include "invlaplace/calc/compensated_horner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "invlaplace/calc/complex_magnitude.h"
#include "invlaplace/calc/rational_function.h"

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;

constexpr long double roundingUnit = std::numeric_limits<long double>::epsilon() / 2;
// Splits a significand into two halves: for the x87's 64 bits, 2^32 + 1 gives two of 32 bits;
// for the 113 bits of the browser's long double, 2^57 + 1 two of 56 and 57.
constexpr int significandBits = std::numeric_limits<long double>::digits;
constexpr long double splitter = (1ULL << ((significandBits + 1) / 2)) + 1.0L;
// Halves of 32 bits are exact in double; those of a wider significand are not.
constexpr bool halvesFitDouble = (significandBits + 1) / 2 <= 32;

struct Exact {
    long double value, error;  // value + error is the exact result
};

Exact twoSum(long double a, long double b) {
    const long double s = a + b;
    const long double z = s - a;
    return {s, (a - (s - z)) + (b - z)};
}

// A 64-bit significand in two halves of 32 bits. Each half is exact in double, and held as
// one: a spilled double costs a fraction of a spilled extended value, and the loop below has
// more values than the processor's eight floating-point registers.
struct Halves {
    double high, low;
};

Halves split(long double a) {
    const long double c = splitter * a;
    const long double high = c - (c - a);
    return {static_cast<double>(high), static_cast<double>(a - high)};
}

// The rounding error of p = a·b, exactly, from the halves of a and b.
long double productError(long double p, Halves a, Halves b) {
    const long double ah = a.high, al = a.low, bh = b.high, bl = b.low;
    return al * bl - (((p - ah * bh) - al * bh) - ah * bl);
}

// Halves in double need the values' exponents well inside double's range: else the products
// are split in extended precision. Within these limits a low half that is subnormal in double
// (a value near 2^-990, from cancellation) moves the result by far less than its bound.
constexpr long double largestInRange = 0x1p200L;
constexpr long double smallestInRange = 0x1p-200L;

bool inDoubleRange(long double size) {
    return size == 0 || (size >= smallestInRange && size <= largestInRange);
}

struct SplitFactor {
    long double value;
    Exact halves;
};

Exact splitExtended(long double a) {
    const long double c = splitter * a;
    const long double high = c - (c - a);
    return {high, a - high};
}

SplitFactor splitFactor(long double a) { return {a, splitExtended(a)}; }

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

using Errors = std::array<Complex, maxDegree + 1>;

// The steps of Horner's rule with the rounding error of each (errors[k]); the value returned.
// The same operations in both forms: the halves in double or in extended precision.
Complex stepsWithDoubleHalves(std::span<const long double> c, int d, Complex s, Errors& errors) {
    long double re = c[0], im = 0;
    const long double sr = s.real(), si = s.imag();
    const Halves srHalves = split(sr), siHalves = split(si);
    for (int k = 1; k <= d; ++k) {
        const Halves reHalves = split(re), imHalves = split(im);
        const long double ac = re * sr, bd = im * si, ad = re * si, bc = im * sr;
        const long double acError = productError(ac, reHalves, srHalves);
        const long double bdError = productError(bd, imHalves, siHalves);
        const long double adError = productError(ad, reHalves, siHalves);
        const long double bcError = productError(bc, imHalves, srHalves);
        const Exact real = twoSum(ac, -bd), imaginary = twoSum(ad, bc);
        const Exact sum = twoSum(real.value, c[k]);
        re = sum.value;
        im = imaginary.value;
        errors[k] = {acError - bdError + real.error + sum.error,
                     adError + bcError + imaginary.error};
    }
    return {re, im};
}

Complex stepsWithExtendedHalves(std::span<const long double> c, int d, Complex s, Errors& errors) {
    Complex value = c[0];
    const SplitComplex point = splitComplex(s);
    for (int k = 1; k <= d; ++k) {
        const ExactComplex product = twoProduct(splitComplex(value), point);
        const Exact sum = twoSum(product.value.real(), c[k]);
        value = {sum.value, product.value.imag()};
        errors[k] = product.error + sum.error;
    }
    return value;
}

}  // namespace

PolynomialValue compensatedHorner(std::span<const long double> c, int d, Complex s) {
    // The rounding errors of the steps are summed by Horner's rule in a pass of their own, and
    // the bound's terms in a third: together in one loop, the values outnumber the processor's
    // eight floating-point registers and every step waits on values put aside in memory.
    const long double distance = magnitude(s);
    long double terms = std::fabs(c[0]);
    // The steps' values are at most the partial sums of the terms (and some rounding).
    long double largest = terms;
    bool inRange = inDoubleRange(terms);
    for (int k = 1; k <= d; ++k) {
        terms = terms * distance + std::fabs(c[k]);
        largest = std::max(largest, terms);
        inRange = inRange && inDoubleRange(std::fabs(c[k]));
    }
    Errors errors{};
    const bool doubleHalves = halvesFitDouble && inRange && inDoubleRange(largest) &&
                              inDoubleRange(std::fabs(s.real())) &&
                              inDoubleRange(std::fabs(s.imag()));
    const Complex value = doubleHalves ? stepsWithDoubleHalves(c, d, s, errors)
                                       : stepsWithExtendedHalves(c, d, s, errors);
    Complex correction = 0;
    for (int k = 1; k <= d; ++k) correction = times(correction, s) + errors[k];
    const Complex result = value + correction;
    const long double size = magnitude(result);
    if (size == 0) return {result, std::numeric_limits<long double>::max()};
    // |error| <= ε·|p(s)| + γ(4d)²·Σ|c_k|·|s|^k, γ(k) = kε/(1 − kε).
    const long double gamma = 4 * (d + 1) * roundingUnit / (1 - 4 * (d + 1) * roundingUnit);
    return {result, 2 * roundingUnit + gamma * gamma * terms / size};
}

}  // namespace invlaplace
